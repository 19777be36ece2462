/*
 * Measures the processor time and frames that the game uses while nobody touches it. Two copies
 * take the same path: `Guide` plays headless inside this program to find where objects are, and
 * `RealGame` runs the game as a child process in an X window and clicks those points with xdotool.
 * `measure_idle` leads both from scene to scene and waits for the child's log to name most new
 * scenes before going on. The copies must stay in step, because a point found in one scene means
 * nothing in another.
 */
#include "bench/idle.h"

#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/timing.h"
#include "drive/playthrough.h"
#include "drive/survey.h"
#include "engine/engine.h"

namespace gloop {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 6s;  // for what moves in when a scene or a dialog opens, and for a list's
                              // arrows to bob and stand still
constexpr auto kPatience = 30s;

// Takes a copy because the spawn call wants writable strings. The pointers hold as long as `words`
// is not changed, and the list must end in a null.
void run(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  // A nonzero status covers both a failing exit code and death by a signal.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("cannot run " + words[0]);
  }
}

std::string output_of(const std::string& command) {
  // Goes through the shell, so `command` may contain pipes. The exit status is not looked at: a
  // command that fails shows up as missing text.
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string text;
  for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr;) text += buffer;
  return text;
}

// The game beside this program, in a window of its own, with fresh preferences and no sound card.
class RealGame {
 public:
  RealGame() {
    // The process id in the name keeps runs at the same time apart.
    home_ = std::filesystem::temp_directory_path() / fmt::format("idle-{}", getpid());
    std::filesystem::create_directories(home_);
    // Changes this program's own environment, which the child gets through `environ`, so it has to
    // come before the spawn.
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's standard error becomes the log that `await_line` reads.
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gloop";
    char* const arguments[] = {program.data(), nullptr};
    const int failed = posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, a game that dies would never show as the end of the file, and
    // `await_line` would sit out its whole patience.
    close(pipe_ends[1]);
    log_ = pipe_ends[0];
    if (failed != 0) throw std::runtime_error("cannot start " + program);
  }
  ~RealGame() {
    kill(pid_, SIGTERM);
    // Waits for the exit before the folder is removed, so the game is no longer writing there.
    waitpid(pid_, nullptr, 0);
    close(log_);
    std::filesystem::remove_all(home_);
  }

  // Reads the game's log up to a line that starts with `start`, and gives the rest of it.
  std::string await_line(std::string_view start) {
    // One deadline for the whole call, so a game that keeps writing other lines cannot put it off.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      // Lines before the match are dropped for good, so wait for lines in the order the game
      // writes them. What comes after the match stays in `unread_` for the next call.
      for (std::size_t end; (end = unread_.find('\n')) != std::string::npos;) {
        const std::string line = unread_.substr(0, end);
        unread_.erase(0, end + 1);
        if (line.starts_with(start)) return line.substr(start.size());
      }
      // Rounded up, so that a last fraction of a millisecond does not count as no time left.
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd wanted{.fd = log_, .events = POLLIN};
      char buffer[4096];
      const ssize_t got = left.count() > 0 && poll(&wanted, 1, static_cast<int>(left.count())) > 0
                              ? read(log_, buffer, sizeof buffer)
                              : 0;
      // A timeout, a failed call and the end of the log all arrive here as 0 or less.
      if (got <= 0) throw std::runtime_error(fmt::format("the game never wrote \"{}\"", start));
      unread_.append(buffer, static_cast<std::size_t>(got));
    }
  }

  // Seconds of processor time, over all of the game's threads.
  double processor_seconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", pid_));
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last one.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    // Skips fields 3 to 13; user time is field 14 and system time field 15.
    for (int i = 3; i < 14; ++i) fields >> skipped;  // the state, up to utime
    long user = 0, system = 0;
    fields >> user >> system;
    // Both are in clock ticks: 150 ticks at 100 a second are 1.5 s.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  int frames_presented() {
    // Relies on the game answering this signal with a line in its log.
    kill(pid_, SIGUSR1);
    return std::stoi(await_line("frames presented: "));
  }

  // Presses and lets go of a point of the view with the mouse.
  void click(Vec2 view) {
    std::string window =
        output_of("xdotool search --onlyvisible --name 'Gloop Kitchen' | tail -n 1");
    // The newline has to go, since the id becomes part of the next shell command.
    window.erase(window.find_last_not_of(" \n") + 1);
    std::istringstream geometry(output_of("xdotool getwindowgeometry --shell " + window));
    int width = 0, height = 0;
    for (std::string line; std::getline(geometry, line);) {
      if (line.starts_with("WIDTH=")) width = std::stoi(line.substr(6));
      if (line.starts_with("HEIGHT=")) height = std::stoi(line.substr(7));
    }
    // The view is centred and scaled by the tighter side, and its y runs up. In a window of 1600
    // by 900 with a unit of 100, the point (1, 2) lands at 800 + 100 = 900 and 450 - 200 = 250.
    const float unit = std::min(width / kView.width(), height / kView.height());
    const int x = static_cast<int>(width / 2.0f + unit * view.x);
    const int y = static_cast<int>(height / 2.0f - unit * view.y);
    run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
         "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
  }

 private:
  std::filesystem::path home_;
  pid_t pid_ = 0;
  int log_ = -1;
  std::string unread_;
};

// The same presses headless, to learn where the objects are.
class Guide {
 public:
  Vec2 where(std::string_view name) {
    // Lets what moves in come to rest, so that the point found is where the object stays.
    playthrough_.perform("frames 120");
    for (const Object& object : active_objects()) {
      // An object of this name without a point to press is passed over, and the search goes on.
      if (object.name() != name) continue;
      if (const auto point = press_point(object)) {
        // Pressed here as well, so that the guide moves on to the scene the game is about to
        // enter.
        playthrough_.perform(fmt::format("down 0 {} {}", point->x, point->y));
        playthrough_.perform("frames 3");
        playthrough_.perform("up 0");
        return *point;
      }
    }
    throw std::runtime_error(fmt::format("there is no {} to press", name));
  }

 private:
  Playthrough playthrough_;
};

void measure_still(RealGame& game, std::string_view what, double seconds) {
  std::this_thread::sleep_for(kSettle);
  const int frames = game.frames_presented();
  const double processor = game.processor_seconds();
  Stopwatch watch;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double frames_then = game.frames_presented();
  const double processor_then = game.processor_seconds();
  // `lap` is turned from milliseconds into seconds. The time really passed is the divisor, since a
  // sleep may run long and asking for the frames takes time too.
  const double passed = watch.lap() / 1000;
  // 5 s of processor time over 10 s make 0.5 of a core; several busy threads can bring it above 1.
  fmt::print("{:<24} {:>6.3f} of a core, {:>5.1f} frames presented a second, over {:.0f} s\n", what,
             (processor_then - processor) / passed, (frames_then - frames) / passed, passed);
}

}  // namespace

void measure_idle(double seconds) {
  if (std::getenv("DISPLAY") == nullptr) throw std::runtime_error("--idle needs an X display");
  Guide guide;
  RealGame game;
  game.await_line("scene: 0.Mainmenu");
  std::this_thread::sleep_for(2s);  // for the dialog to pop in, as the guide waits
  // The guide has already pressed the button by the time the game gets its click.
  game.click(guide.where("LanguageOk"));
  measure_still(game, "Main menu (0.Mainmenu)", seconds);
  // Each click that changes the scene is followed by a wait for that scene's line, or the next
  // click could land in the old one.
  game.click(guide.where("play"));
  game.await_line("scene: 1.Selection");
  measure_still(game, "Hub (1.Selection)", seconds);

  // Not still: its jellyfish always sway, so this is what a glowing frame costs in a window.
  game.click(guide.where("PlayroomDoor"));
  game.await_line("scene: Playroom");
  game.click(guide.where("Door GlowAndOcean"));
  game.await_line("scene: GlowAndOcean");
  game.click(guide.where("Bulb"));
  measure_still(game, "Night light, glowing", seconds);
}

}  // namespace gloop
