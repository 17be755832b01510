/*
 * Wraps a running scene load so that a transition can wait for it, or a callback can follow it.
 * Being done means that the operation has finished, was disposed of or never existed.
 */
#include "framework/core/LoadableAsyncOperation.h"

#include "framework/core/CoroutineHandler.h"
#include "framework/scenes/SceneLoaderBase.h"

LoadableAsyncOperation::LoadableAsyncOperation(Operation operation)
    : operation_(std::move(operation)),
      disposed_(!operation_),
      hashCode_(operation_ ? std::to_string(std::hash<Operation>()(operation_)) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback<Operation> onComplete) {
  if (onComplete == nullptr) throw std::invalid_argument("onComplete cannot be empty");
  if (isDone()) {
    onComplete(operation_);
  } else {
    // The wait holds the operation, not this object, so it outlives the loadable and a later
    // Dispose does not cut it short.
    CoroutineHandler::Start(
        Until([operation = operation_] { return operation->done; }),
        [onComplete, operation = operation_] { onComplete(operation); }, false);
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

Routine LoadableAsyncOperation::Load() {
  while (!isDone()) co_await NextFrame();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    LoadableAsyncOperation::Operation operation, Callback<LoadableAsyncOperation::Operation> callback) {
  if (callback == nullptr) throw std::invalid_argument("callback cannot be empty");
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(callback));
  return loadable;
}
