/*
 * Grows a row of icons from nothing, one at a time, with a sound for each. The scales they were
 * placed with are recorded at creation, before the row is shrunk to zero, and every later showing
 * reads them from that list by index.
 */
#include "game/story/opening/IconsActivator.h"

#include "game/story/steps/Steps.h"

REGISTER_COMPONENT(IconsActivator);

void IconsActivator::Describe(Schema<IconsActivator>& schema) {
  schema.Field("_listIconDatas", &IconsActivator::_listIconDatas)
      .Field("_isChildrenScale", &IconsActivator::_isChildrenScale)
      .Field("_scale", &IconsActivator::_scale)
      .Field("_scaleTime", &IconsActivator::_scaleTime);
}

void IconsActivator::OnCreate() {
  for (const auto& icon : _listIconDatas) _listChildrenScales.push_back(icon->localScale());
  // Must follow the recording above: once the icons are put away, their own scale reads zero.
  StopShowIcons();
}

void IconsActivator::StopShowIcons() {
  // The routine stops first, so that it starts no further icon; the tweens already running are
  // then killed, or they would go on growing icons that have just been set to zero.
  showing.Stop();
  for (const auto& icon : _listIconDatas) {
    Tweens::Of(icon).Kill();
    icon->SetLocalScale(0);
  }
}

Routine IconsActivator::Show() {
  for (std::size_t index = 0; index < _listIconDatas.size(); ++index) {
    const Vec3 size = _isChildrenScale ? _listChildrenScales[index] : _scale;
    Scale(_listIconDatas[index], size, _scaleTime).Eased(Ease::OutExpo);
    Sound("ikonka").Play(0.3F);
    // Waiting out the whole growth keeps the icons from overlapping: at 0.5 seconds each, the
    // third starts after one second.
    co_await Seconds(_scaleTime);
  }
}
