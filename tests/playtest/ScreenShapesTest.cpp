#include <gtest/gtest.h>

#include "tests/playtest/Session.h"

namespace {

// Where the whale stops depends on the screen's width, and the scene ends only if he passes the jump point first.
TEST(ScreenShapesTest, TumkaBoardsHerShipOnTheNarrowestAndTheWidestScreen) {
  for (const char* size : {"960x720", "1680x720"}) {
    const Session session({"--scene", "Scene41", "--until", "Scene43", "--seconds", "40", "--size", size});
    EXPECT_EQ(session.outcome, playtest::Outcome::Done) << size << session.errors;
  }
}

}  // namespace
