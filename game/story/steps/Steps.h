#pragma once

// The words in which story scripts are written. A scene's source includes this and little else.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Motions.h"
#include "framework/scenes/Scenes.h"
#include "game/story/steps/Line.h"

class EyesAdjuster;

using Crowd = std::vector<Handle<Animator>>;

// Speaking

/// Plays the line and waits for the seconds that it has left, which is 0.1 if it could not start.
[[nodiscard]] Seconds Say(const Line& line);
/// Plays the line and waits its clip's whole length and `extra`, whether or not it could start, and the lines before
/// it.
[[nodiscard]] Seconds SayWhole(const Line& line, float extra = 0);
/// The speaker's "TalkBool" is on around the line, with a pause before and after.
Routine Talk(Handle<Animator> speaker, Line line, float pause = 0.25F);
/// The speaker's "TalkBool" is on for just the line, and a pause follows.
Routine Speak(Handle<Animator> speaker, Line line, float after = 0);
/// The trigger "talk", the whole line, the trigger "exit".
Routine TriggerTalk(Handle<Animator> speaker, Line line);
/// "SwimBool" on the way there, then "TalkBool" on around the line, each with a pause after it.
Routine SwimUpAndSay(Handle<Animator> swimmer, Handle<Object> to, float seconds, Line line);
/// Once `after` has had its time: the trigger "laugh" and the laugh, the one stretched to the other.
Routine LaughAfter(Line after, Handle<Animator> laugher, Line laugh);

// Acting

void Play(const Crowd& crowd, std::string_view state);
void Trigger(const Crowd& crowd, std::string_view trigger);
/// Each starts its state anew a little further on than the one before, so that a crowd does not move in step.
void Desync(const Crowd& crowd);
/// The crowd moves out of step, and those who stand in front go over to their own sorting layer.
void StageCrowd(const Crowd& crowd, const std::vector<Handle<Object>>& inFront, SortingLayer layer);
/// One after the other, `interval` apart, they have fun; then the three ghost sailors cheer together, and it waits for
/// the third.
Routine CheerTogether(Crowd crowd, float interval);
/// The three ghost sailors cheer together. Answers the seconds until the third, the longest, has been said.
float CrewCheer();
/// The trigger "clamor" on one after the other.
Routine ClamorCascade(Crowd crowd, float interval = 0.1F);
/// The eyes go to one of the sights every two seconds, without end.
Routine LookAround(Handle<EyesAdjuster> eyes, std::vector<Handle<Object>> sights);
/// Waits as long as the clip that it plays now. After starting a state, wait a frame first.
[[nodiscard]] Seconds CurrentAnimation(Handle<Animator> animator, float minus = 0);
/// The trigger, a frame, and then as long as the state that it leads into, whether cross-fading or gone into; no
/// longer if it has changed nothing.
Routine ActOut(Handle<Animator> actor, std::string trigger);

// Moving

void FaceLeft(Handle<Object> character);
void FaceRight(Handle<Object> character);
/// The seconds that the way takes at that many units a second.
float TravelTime(Handle<Object> from, Handle<Object> to, float speed);
/// A move that takes its travel time.
Tween Travel(Handle<Object> traveller, Handle<Object> to, float speed);
/// The ship sails to the point for as long as the line lasts and four seconds more, growing to the point's scale if
/// asked; the line is said from a second in, and half a second of quiet follows it.
Routine TellUnderSail(Handle<Object> ship, Handle<Object> to, Line line, bool growing = false);
/// Rocks down to one height and up to another, `seconds` each way, without end: a ship at sea.
Routine Sway(Handle<Object> object, float low, float high, float seconds);
/// Steps straight towards the goal, frame by frame, wherever it goes.
Routine FrameWalk(Handle<Object> walker, Handle<Object> goal, float speed);

// The screen

/// The camera size that shows on this screen what `size` shows on 16:9: larger on a narrower screen, as a camera pose
/// draws back. On a wider screen a shot whose figures would look small in all that width comes closer, by as much of
/// the width over 16:9 as `closing` says: 0 none, 1 half, 2 all.
float Framed(float size, float closing = 0);
/// The camera glides to a shot framed for 16:9, drawing back on a narrower screen as a camera pose does, and coming
/// closer on a wider one by `closing` (see `Framed`).
void Reframe(Handle<Camera> camera, Vec2 at, float size, float seconds = 1.5F, float closing = 0);

/// The fader darkens the screen over half a second and clears over the next half, to hide a change of place.
Routine Dip(Handle<Graphic> fader);

// The end

void SwitchTo(Scenes next);
/// For a scene that plays according to a stored value and has nothing to play for the one that it found: it goes
/// back to the map, once it has come in, rather than standing still for ever.
Routine NothingToPlayFor(std::string scene, std::string key, int value);
