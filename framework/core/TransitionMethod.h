#pragma once

/// How a change of scene looks: as the project settings say, with a fade, or as a cut.
enum class TransitionMethod { Default, Tween, None };
