/*
 * Talk starts the gesture and the sound together and books StopTalk for when the sound has run
 * out.
 */
#include "engine/scene/World.h"
#include "game/story/steps/Steps.h"

/// Someone in a cloud, who can be made to speak.
class TumkaClouds : public Component {
 public:
  static void Describe(Schema<TumkaClouds>& schema) {
    schema.Field("character", &TumkaClouds::character)
        .Operation("Talk", &TumkaClouds::Talk)
        .Operation("StopTalk", &TumkaClouds::StopTalk);
  }

  static Handle<TumkaClouds> instance() { return World::Find<TumkaClouds>(); }

  void Talk(const std::string& soundName) {
    // An "exit" still pending from an earlier line could otherwise end the new gesture at once.
    character->ResetTrigger("exit");
    character->SetTrigger("talk");
    // StopTalk is called by its name as text, so a renaming must change this too.
    CallAfter(Sound(soundName).Play().TimeLeft(), "StopTalk");
  }

 private:
  void StopTalk() { character->SetTrigger("exit"); }

  Handle<Animator> character;
};

REGISTER_COMPONENT(TumkaClouds);
