#pragma once

#include "engine/ui/Text.h"
#include "framework/core/AgentObject.h"

/// One line of text over everything. If the template is missing, it is an empty one that accepts every call.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static void Describe(Schema<ServiceMessage>& schema) { schema.Field("message", &ServiceMessage::message_); }

  /// With a duration of 0 it stays until `Hide`.
  static Handle<ServiceMessage> Show(std::string message, float duration = 0);
  static void Hide(float delay = 0);

  /// Each takes one of the nine points.
  ServiceMessage& SetPosition(Anchor anchor);
  ServiceMessage& SetAlligment(Anchor anchor);
  ServiceMessage& SetMessage(std::string message);
  void HideMessage();

 private:
  Handle<Text> message_;
  bool is_empty_prefab_ = false;
};
