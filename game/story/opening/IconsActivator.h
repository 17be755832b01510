#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// A row of icons that pop up one after another.
class IconsActivator : public Component {
 public:
  static void Describe(Schema<IconsActivator>& schema);

  void ActivateIcons() { showing = Run(Show()); }
  /// Also puts them all away.
  void StopShowIcons();

 private:
  void OnCreate() override;
  Routine Show();

  std::vector<Handle<Object>> _listIconDatas;
  bool _isChildrenScale = false;  ///< Whether each grows to the scale that it was placed with, or all to `_scale`.
  Vec3 _scale{1};
  float _scaleTime = 0;
  std::vector<Vec3> _listChildrenScales;
  RoutineHandle showing;
};
