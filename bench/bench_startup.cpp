// Start-up time of the program: from the process start to the first frame that shows the login
// screen, headless, against the loopback web-service stand-in, with no login data stored. Each
// run is a fresh process (vtola --headless --until-screen loginScreen) with its own empty data
// folder. The login screen's figure ends when the program says (on its output) that the frame is
// drawn; the second figure ends with the process, the ending included. The first also splits
// where the time went, from the steps the program says it reached (medians over the runs):
// the process start and its libraries up to main, the stage made, the splash built, the login
// screen made (once the shared atlases are in) and its frame drawn; and when the web service's
// settings reply was taken in. The second also reports the CPU time the process took, every
// thread to its end: on a shared machine the wall-clock figures grow with the load, this less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "StartUpSteps.h"
#include "WebStandin.h"
#include "runtime/core/Paths.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Environment {
    fs::path root;
    std::unique_ptr<standin::WebStandin> web;

    Environment() {
        char pattern[] = "/tmp/vtola-bench-XXXXXX";
        root = mkdtemp(pattern);
        standin::WebStandin::Options options;
        options.dataDir = runtime::paths::programDir() / "standin" / "web";
        web = std::make_unique<standin::WebStandin>(options);
        fs::create_directories(root / "config" / "vtola");
        std::ofstream(root / "config" / "vtola" / "settings.json")
            << R"({"configHost": {"baseUrl": ")" << web->baseUrl() << R"("},)"
            << R"( "webService": {"apiUrl": ")" << web->baseUrl() << R"(/mobile/api"}})";
    }
    ~Environment() {
        web->stop();
        fs::remove_all(root);
    }
};

struct Times {
    double shown = 0;  // the login screen drawn
    double ended = 0;  // the process ended
    double cpu = 0;    // user and system time of the process, every thread
    startup::Steps steps;
};

// One start-up; false when the program did not end well or never said it drew the screen.
bool startOnce(const Environment& env, int run, Times& times) {
    const fs::path data = env.root / ("data" + std::to_string(run));
    const std::string program = (runtime::paths::programDir() / "vtola").string();
    std::vector<std::string> args = {program, "--headless", "--until-screen", "loginScreen"};
    std::vector<std::string> vars = {"XDG_CONFIG_HOME=" + (env.root / "config").string(),
                                     "XDG_DATA_HOME=" + data.string(), "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!v.starts_with("XDG_CONFIG_HOME=") && !v.starts_with("XDG_DATA_HOME="))
            vars.push_back(v);
    }
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& v : vars)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    int said[2];
    if (pipe2(said, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, said[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(said[1]);
    if (spawned != 0) {
        close(said[0]);
        return false;
    }
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::string line, steps;
    for (bool more = true; more;) {
        line.clear();
        char c = 0;
        while ((more = read(said[0], &c, 1) == 1) && c != '\n')
            line += c;
        if (!line.starts_with("start-up ")) break;
        steps = line;
    }
    times.shown = since();
    times.steps = startup::stepsOf(steps, start);
    close(said[0]);
    int status = 0;
    rusage used{};
    wait4(pid, &status, 0, &used);
    times.ended = since();
    times.cpu = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    return line == "loginScreen" && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startUps(benchmark::State& state, double Times::*figure, std::vector<Times>* runs = nullptr) {
    static Environment env;
    static int run = 0;
    for (auto _ : state) {
        Times times;
        if (!startOnce(env, ++run, times)) {
            state.SkipWithError("the program did not reach the login screen");
            break;
        }
        state.SetIterationTime(times.*figure);
        if (figure == &Times::ended) state.counters["cpu_ms"] = times.cpu * 1000;
        if (runs) runs->push_back(times);
    }
}

constexpr int kRuns = 15;

void BM_StartUpToLoginScreen(benchmark::State& state) {
    static std::vector<Times> runs;
    startUps(state, &Times::shown, &runs);
    if (runs.size() != kRuns) return;
    std::vector<startup::Steps> steps;
    for (const Times& t : runs)
        steps.push_back(t.steps);
    startup::reportSteps(steps);
}
void BM_StartUpToProcessEnd(benchmark::State& state) {
    startUps(state, &Times::ended);
}
BENCHMARK(BM_StartUpToLoginScreen)
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartUpToProcessEnd)
    ->Iterations(1)
    ->Repetitions(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
