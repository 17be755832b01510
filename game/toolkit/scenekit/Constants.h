#pragma once

#include "engine/device/Store.h"

/// The stored keys that several scenes share, and the names of the heroine's animations.
struct Constants {
  /// 1 is easy, 0 is hard.
  static constexpr const char* LVL_MODE = "LVLMode";
  /// The progress counter.
  static constexpr const char* SCENES_GAMES_COMPLETE = "scenes_games_complete";
  /// The progress up to which the map's ropes have been revealed.
  static constexpr const char* OPEN_ROPE = "open_rope";
  static constexpr const char* CURRENT_ACTIVE_GAME = "current_active_game";
  /// Appended to the data folder.
  static constexpr const char* PROPS_PATH = "/minigamesProps.xml";

  // How long the opponents in the races dawdle, in seconds.
  static constexpr const char* ENEMY_DELAY = "enemy_delay";
  static constexpr const char* ENEMY_DELAY_DOWN = "enemy_delay_down";
  static constexpr const char* ENEMY_DELAY_UP = "enemy_delay_up";
  static constexpr float DEFAULT_ENEMY_DELAY_TIME = 2;
  static constexpr float DEFAULT_ENEMY_DELAY_DOWN = 2;
  static constexpr float DEFAULT_ENEMY_DELAY_UP = 1.5F;

  struct AnimationTumka {
    static constexpr const char* idle = "idle";
    static constexpr const char* spec_run = "spec_run";
    static constexpr const char* sit_talk = "idle_sit_talk";
    static constexpr const char* sit_idle = "idle_sit";
    static constexpr const char* walk_talk = "walk_talk_footOUT";
    static constexpr const char* idle_sad = "idle_sad";
    static constexpr const char* run = "run";
    static constexpr const char* idle_talk = "idle_talk";
    static constexpr const char* sad = "sad";
    static constexpr const char* joy = "joy 0";
    static constexpr const char* signature_move1 = "signature_move1";
    static constexpr const char* signature_move2 = "signature_move2";
    static constexpr const char* photo = "photo";
  };
};

/// Whether the player has chosen the easy way to play.
inline bool EasyMode() { return Store::GetInt(Constants::LVL_MODE) == 1; }
