/*
 * Passes external links on to the ordered views and chooses their order; a null link is logged and
 * dropped.
 */
#include "framework/core/ExternalLinksManager.h"

#include "engine/core/Log.h"

void ExternalLinksManager::AddLink(IExternalLinkView* externalLink) {
  // Far below 0, which is the order of the other links and the default of a dialogue panel.
  constexpr int kStaticOrder = -1000;
  if (externalLink == nullptr) return Log::Error("ExternalLink Views: You trying add is NULL");
  OrderedViewsManager::AddView(externalLink, externalLink->IsStatic() ? kStaticOrder : 0);
}

void ExternalLinksManager::DeleteLink(IExternalLinkView* externalLink) {
  if (externalLink == nullptr) return Log::Error("ExternalLink Views: You trying delete is NULL");
  OrderedViewsManager::RemoveView(externalLink);
}
