#pragma once

#include <memory>

#include "engine/scene/World.h"
#include "framework/core/ILoadable.h"

/// Makes a loadable of a scene load that is under way. Make it with `std::make_shared`.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Operation = std::shared_ptr<SceneLoad>;

  /// Without an operation it is done from the start.
  explicit LoadableAsyncOperation(Operation operation);

  /// Calls back at once if it is done already.
  LoadableAsyncOperation& OnComplete(Callback<Operation> onComplete);
  LoadableAsyncOperation& LoadForNextScene();

  const std::string& identifier() const override { return hashCode_; }
  bool isDone() const override { return disposed_ || operation_->done; }
  float progress() const override { return operation_ ? operation_->progress : 1; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine Load() override;
  void Dispose() override { disposed_ = true; }

 private:
  Operation operation_;
  bool disposed_;
  std::string hashCode_;
};

class LoadableExtensions {
 public:
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                            Callback<LoadableAsyncOperation::Operation> callback);
};
