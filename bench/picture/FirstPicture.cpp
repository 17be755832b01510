// Starts a program and tells how long it takes until the screen shows something other than black.
//   first_picture PROGRAM [ARGUMENTS...]      on the display that DISPLAY names
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// Brighter than the darkest steps of a fade from black, which no eye tells from black.
constexpr unsigned long kVisible = 24;

/// Whether any pixel of the screen, looked at on a grid, is more than black.
bool ShowsSomething(Display* display) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen;
  XGetWindowAttributes(display, root, &screen);
  XImage* image = XGetImage(display, root, 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool seen = false;
  for (int y = 0; y < screen.height && !seen; y += 4) {
    for (int x = 0; x < screen.width && !seen; x += 4) {
      const unsigned long pixel = XGetPixel(image, x, y);
      seen = ((pixel >> 16) & 255) > kVisible || ((pixel >> 8) & 255) > kVisible || (pixel & 255) > kVisible;
    }
  }
  XDestroyImage(image);
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return std::fputs("usage: first_picture PROGRAM [ARGUMENTS...]\n", stderr), 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::fputs("first_picture: no display\n", stderr), 1;
  if (ShowsSomething(display)) return std::fputs("first_picture: the screen is not black to begin with\n", stderr), 1;
  const Clock::time_point start = Clock::now();
  const pid_t program = fork();
  if (program == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  while (!ShowsSomething(display)) {
    if (waitpid(program, &status, WNOHANG) == program) return std::fputs("first_picture: it ended\n", stderr), 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("%.3f\n", std::chrono::duration<double>(Clock::now() - start).count());
  kill(program, SIGTERM);
  waitpid(program, &status, 0);
  return 0;
}
