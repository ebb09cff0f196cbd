#include "e2e/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "runtime/display/BitmapData.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

// Tests the condition before the clock, so it runs at least once even with a limit of zero. A slow
// condition can overrun the limit, as the time is only looked at between calls.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(20ms);
    }
}

fs::path outputDir() {
    // Two soaks of one game at once keep their logs apart.
    const char* other = std::getenv("VTOLA_OUTPUT_DIR");
    // A variable that is set but empty counts as unset.
    fs::path dir = fs::path(other && *other ? other : VTOLA_TEST_OUTPUT_DIR) / "e2e";
    fs::create_directories(dir);
    return dir;
}

fs::path programDir() {
    // Benchmarks may compare with a program built elsewhere.
    if (const char* other = std::getenv("VTOLA_PROGRAM_DIR"); other && *other) return other;
    return fs::path(VTOLA_PROGRAM_DIR);
}

// --- Process -------------------------------------------------------------------------------

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                 const fs::path& log) {
    // Starts from this process's own environment. The map holds one value per name, so an entry of
    // extraEnv such as "DISPLAY=:97" replaces the inherited one instead of standing beside it.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        const auto eq = kv.find('=');
        if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& kv : extraEnv) {
        const auto eq = kv.find('=');
        if (eq == std::string::npos)
            env.erase(kv);  // a bare name takes the variable away
        else
            env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    std::vector<std::string> envText;
    for (const auto& [k, v] : env)
        envText.push_back(k + "=" + v);
    // These arrays hold pointers into envText and argCopy, so neither vector may grow or go away
    // before the spawn. Both arrays end with a null pointer, as exec requires.
    std::vector<char*> envp, args;
    for (auto& s : envText)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy)
        args.push_back(s.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: descriptor 1 must be open on the log before 2 is
    // made a copy of it. The log is emptied at each start, and errors and normal output share it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // Looks the program up in PATH when its name has no slash, as with "xdotool". Failure comes
    // back as the return value, not through errno.
    const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
}

Process::~Process() {
    terminate();
}

// Also collects the ended child. waitpid can do that only once, so the result is kept in status_
// and later calls answer from it. An exit code of 3 is stored as 3, an end by SIGTERM (15) as 128
// + 15 = 143, and a failed waitpid as -1.
bool Process::running() {
    if (status_) return false;
    int st = 0;
    const pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == 0) return true;
    status_ = r == pid_ ? (WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st)) : -1;
    return false;
}

// Gives the stored status, or nothing if the process still runs when the limit is over.
std::optional<int> Process::waitExit(std::chrono::milliseconds limit) {
    waitFor([this] { return !running(); }, limit);
    return status_;
}

// Asks with SIGTERM first and gives the program five seconds to finish by itself; SIGKILL follows
// only after that. The second wait collects the killed child, so that it does not stay as a
// zombie.
void Process::terminate() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    if (!waitExit(5000ms)) {
        kill(pid_, SIGKILL);
        waitExit(5000ms);
    }
}

// --- VirtualDisplay ------------------------------------------------------------------------

VirtualDisplay::VirtualDisplay(int width, int height) {
    // A display number nobody holds: Xvfb refuses one whose lock file exists.
    for (int n = 90 + (getpid() % 200); n < 1000 && !ready_; n += 7) {
        // With process id 1234 the search starts at 90 + 34 = 124 and goes on with 131, 138 and so
        // on below 1000, so tests running together mostly begin at different numbers.
        if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        name_ = ":" + std::to_string(n);
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
        server_ = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", name_, "-screen", "0", size, "-nolisten", "tcp"},
            std::vector<std::string>{}, dir_ / "xvfb.log");
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        // Two tests may race for one number: the socket can be the other's while our server is
        // still on its way out, so the display is ours only when its lock names our server.
        const auto ours = [&] {
            // The X server writes its process id into the lock file as text. A missing or
            // half-written file fails the read and counts as not ours yet.
            std::ifstream in(lock);
            pid_t holder = -1;
            return in >> holder && holder == server_->pid();
        };
        // And it takes connections: a socket file can outlive the server that made it.
        const auto answers = [&] {
            Display* d = XOpenDisplay(name_.c_str());
            if (d) XCloseDisplay(d);
            return d != nullptr;
        };
        // The wait also ends when the server dies, which saves the rest of the limit after a lost
        // race. The second check of running() tells the two endings apart. If no number works,
        // ready_ stays false and nothing is thrown.
        ready_ = waitFor([&] { return (fs::exists(socket) && ours() && answers()) || !server_->running(); },
                         ANSWER) &&
                 server_->running();
        if (!ready_) server_.reset();
    }
}

VirtualDisplay::~VirtualDisplay() {
    // Stops the server while the other members, such as dir_ with its log, still exist.
    server_.reset();
}

std::string VirtualDisplay::state() const {
    std::ifstream in(dir_ / "xvfb.log");
    std::stringstream log;
    log << in.rdbuf();
    return "Xvfb " + name_ + (server_ && server_->running() ? " runs" : " has ended") + "; its log:\n" + log.str();
}

// Returns what the command printed, its error messages included. Every call on this display writes
// to the same file, so calls must not overlap. A command that outlasts the limit is ended when p
// goes out of scope, after its output so far has been read.
std::string VirtualDisplay::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const fs::path out = dir_ / "xdotool.out";
    Process p(argv, {"DISPLAY=" + name_}, out);
    p.waitExit(ANSWER);
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void VirtualDisplay::click(const std::string& window, int x, int y) const {
    // One xdotool for both: each program started costs the person its reaction on a busy machine.
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
             "--window", window, "1"});
}

void VirtualDisplay::drag(const std::string& window, int x, int y, int toX, int toY) const {
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
    xdotool({"mousedown", "--window", window, "1"});
    // Moves in eight steps, so the program sees motion while the button is down and not one jump.
    // From x = 100 to 180 the stops are 110, 120 and on to 180. Multiplying before dividing keeps
    // short drags moving and makes step 8 land exactly on the target.
    for (int step = 1; step <= 8; ++step)
        xdotool({"mousemove", "--window", window, std::to_string(x + (toX - x) * step / 8),
                 std::to_string(y + (toY - y) * step / 8)});
    xdotool({"mouseup", "--window", window, "1"});
}

// Takes key names in xdotool's own form, such as "Return" or "ctrl+a"; plain text goes through
// type.
void VirtualDisplay::key(const std::string& window, const std::string& keys) const {
    xdotool({"key", "--window", window, keys});
}

void VirtualDisplay::type(const std::string& window, const std::string& text) const {
    // The delay is in milliseconds between keystrokes.
    xdotool({"type", "--window", window, "--delay", "20", text});
}

// Polls until a visible window has this title, and returns the first id found or an empty string
// when time runs out. The name is used as a regular expression: the anchors demand the whole
// title, and characters such as "." or "(" keep their special meaning.
std::string VirtualDisplay::findWindow(const std::string& name,
                                       std::chrono::milliseconds limit) const {
    std::string id;
    waitFor(
        [&] {
            std::string out = xdotool({"search", "--onlyvisible", "--name", "^" + name + "$"});
            const auto nl = out.find('\n');
            id = nl == std::string::npos ? out : out.substr(0, nl);
            return !id.empty();
        },
        limit);
    return id;
}

// Builds the report for a window that did not appear: whether the program lives, where its threads
// stand, which windows have the title, and the state of the display.
std::string VirtualDisplay::windowMissed(Process& program, const std::string& name) const {
    std::string out = std::string("the program ") + (program.running() ? "runs" : "ended");
    if (program.running()) {
        const fs::path stacks = dir_ / "stacks.out";
        // gdb attaches to the running program, prints up to 12 frames per thread and leaves again;
        // -nx keeps personal start-up files out. The program is halted meanwhile.
        Process gdb({"gdb", "-p", std::to_string(program.pid()), "-batch", "-nx", "-ex",
                     "thread apply all bt 12"},
                    {}, stacks);
        if (!gdb.waitExit(ANSWER)) gdb.terminate();
        std::ifstream in(stacks);
        std::stringstream text;
        text << in.rdbuf();
        out += "; its threads:\n" + text.str();
    }
    // Searches without --onlyvisible, so a window that exists but was never mapped can be told
    // from one that was not created.
    return out + "\nwindows named " + name + ", shown or not: '" +
           xdotool({"search", "--name", "^" + name + "$"}) + "'\n" + state();
}

// Opens a connection of its own for each picture. Returns nullptr when the display cannot be
// opened or the image cannot be fetched, so callers have to test the result.
std::shared_ptr<runtime::BitmapData> VirtualDisplay::screenshot() const {
    Display* d = XOpenDisplay(name_.c_str());
    if (!d) return nullptr;
    const Window root = DefaultRootWindow(d);
    XWindowAttributes attr;
    XGetWindowAttributes(d, root, &attr);
    XImage* img = XGetImage(d, root, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
    std::shared_ptr<runtime::BitmapData> pic;
    if (img) {
        pic = std::make_shared<runtime::BitmapData>(attr.width, attr.height, false);
        uint32_t* px = pic->pixels();
        // Xvfb's 24-bit screen comes as 32-bit pixels in this machine's order: read as rows (a
        // pixel at a time would make each look cost the player its reaction on a busy machine).
        const bool rows = img->bits_per_pixel == 32 && img->red_mask == 0xFF0000 &&
                          img->green_mask == 0xFF00 && img->blue_mask == 0xFF &&
                          img->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
        for (int y = 0; y < attr.height; ++y) {
            if (rows) {
                // Rows are found through bytes_per_line, as X may pad them beyond width * 4 bytes.
                // The top byte of an X pixel carries no alpha here, so it is replaced with 0xFF
                // for opaque.
                const auto* row = reinterpret_cast<const uint32_t*>(img->data + y * img->bytes_per_line);
                for (int x = 0; x < attr.width; ++x)
                    px[y * attr.width + x] = 0xFF000000u | (row[x] & 0xFFFFFFu);
            } else {
                // XGetPixel copes with other depths and byte orders, at the price of a call per
                // pixel.
                for (int x = 0; x < attr.width; ++x)
                    px[y * attr.width + x] = 0xFF000000u | (XGetPixel(img, x, y) & 0xFFFFFFu);
            }
        }
        pic->markChanged();
        XDestroyImage(img);
    }
    XCloseDisplay(d);
    return pic;
}

std::shared_ptr<runtime::BitmapData> VirtualDisplay::saveScreenshot(
    const std::string& fileName) const {
    // The picture is returned whether or not the file could be written; an older file of that name
    // is overwritten.
    auto pic = screenshot();
    if (pic) {
        std::ofstream out(outputDir() / fileName, std::ios::binary);
        out << runtime::encodePNG(*pic);
    }
    return pic;
}

// --- Screen ------------------------------------------------------------------------------

namespace {
// Compares blue, green and red one by one and ignores the top byte. The tolerance is inclusive:
// 0x102030 and 0x122030 differ by 2 in red, so they match at tolerance 2 but not at 1.
bool near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// Calls `seen(x, y)` for each pixel of the area within the tolerance of the colour.
template <typename F>
void forEach(const runtime::BitmapData& picture, const Area& area, uint32_t rgb, int tolerance,
             F seen) {
    const int w = picture.width(), h = picture.height();
    const uint32_t* px = picture.pixels();
    // Clips the area to the picture, so it may reach over the edges: x = -5 with width 10 visits
    // columns 0 to 4.
    for (int y = std::max(0, area.y); y < std::min(h, area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(w, area.x + area.width); ++x)
            if (near(px[y * w + x], rgb, tolerance)) seen(x, y);
}
}  // namespace

// Without a picture the count is 0, the same as for a colour that does not occur.
int Screen::count(const Area& area, uint32_t rgb, int tolerance) const {
    int n = 0;
    if (picture_) forEach(*picture_, area, rgb, tolerance, [&](int, int) { ++n; });
    return n;
}

std::optional<std::pair<int, int>> Screen::centreOf(const Area& area, uint32_t rgb, int least,
                                                    int tolerance) const {
    if (!picture_) return std::nullopt;
    // The bounds start inside out, so the first match sets all four. The result is the middle of
    // the box around the matches, not their average: matches from x = 10 to 21 give 15, and one
    // stray pixel can shift it.
    int n = 0, left = area.x + area.width, right = -1, top = area.y + area.height, bottom = -1;
    forEach(*picture_, area, rgb, tolerance, [&](int x, int y) {
        ++n;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    });
    // No match gives nothing even when least is 0, since the bounds would still be inside out.
    if (n == 0 || n < least) return std::nullopt;
    return std::pair{(left + right) / 2, (top + bottom) / 2};
}

// Scans to the left from fromX and returns the first column with exactly this colour, or -1. The
// colour must be given without alpha bits, because the pixel's are masked off before comparing.
int Screen::lastX(int y, int fromX, uint32_t rgb) const {
    if (!picture_ || y < 0 || y >= picture_->height()) return -1;
    const int w = picture_->width();
    for (int x = std::min(fromX, w - 1); x >= 0; --x)
        if ((picture_->pixels()[y * w + x] & 0xFFFFFFu) == rgb) return x;
    return -1;
}

// Counts pixels that differ at all in colour, with no tolerance. Pictures of unequal size count as
// different over the whole area, unclipped; a missing picture on either side gives 0.
int Screen::differing(const Screen& other, const Area& area) const {
    if (!picture_ || !other.picture_) return 0;
    const auto& a = *picture_;
    const auto& b = *other.picture_;
    if (a.width() != b.width() || a.height() != b.height()) return area.width * area.height;
    int n = 0;
    const int w = a.width();
    for (int y = std::max(0, area.y); y < std::min(a.height(), area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(w, area.x + area.width); ++x)
            n += (a.pixels()[y * w + x] & 0xFFFFFFu) != (b.pixels()[y * w + x] & 0xFFFFFFu);
    return n;
}

// --- Installation --------------------------------------------------------------------------

// A port to listen on. Taken below the kernel's range for outgoing connections, which would
// otherwise be handed out again between this check and the stand-in's listening.
int freePort() {
    // Static, so later calls go on through the sequence instead of trying the same ports again;
    // the process id in the seed sets tests started in the same second apart.
    static std::mt19937 pick(static_cast<unsigned>(getpid()) * 7919u + static_cast<unsigned>(time(nullptr)));
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Gives 20000 to 31999; Linux hands out outgoing ports from 32768 by default.
        const int port = 20000 + static_cast<int>(pick() % 12000);
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        // A successful bind shows that the port is free on loopback. The socket never listens, so
        // closing it releases the port at once, and another program can still take it before it is
        // used.
        const bool free = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        if (free) return port;
    }
    // Nothing free there: the kernel's choice.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel to choose, and getsockname reads the choice back.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

Installation::Installation(const VirtualDisplay& display, std::string logPrefix)
    : Installation(display, std::move(logPrefix), {}) {}

Installation::Installation(const VirtualDisplay& display, std::string logPrefix,
                           const std::function<void(nlohmann::json&)>& change)
    : display_(display), logPrefix_(std::move(logPrefix)), change_(change) {
    writeSettings();
}

void Installation::writeSettings() {
    // The packaged settings with every loopback port moved to a free one, as the user's file.
    std::ifstream in(programDir() / "assets" / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    std::map<std::string, int> moved;
    const std::regex loopback(R"(127\.0\.0\.1:(\d+))");
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), loopback), end; it != end; ++it) {
        const std::string port = (*it)[1];
        while (!moved.count(port)) {
            const int to = freePort();
            bool taken = false;
            for (const auto& [from, chosen] : moved) taken = taken || chosen == to;
            if (!taken) moved[port] = to;
        }
        // Copies the text between the last match and this one unchanged; the rest after the final
        // match follows the loop.
        out.append(from, text.cbegin() + it->position());
        out += "127.0.0.1:" + std::to_string(moved[port]);
        from = text.cbegin() + it->position() + it->length();
    }
    out.append(from, text.cend());
    // The new place of port 18080, or 0 if the packaged settings do not mention it.
    webPort_ = moved.count("18080") ? moved["18080"] : 0;
    // The same deals in every run, so a failure can be seen again.
    auto settings = nlohmann::json::parse(out);
    settings["standins"]["dealSeed"] = 20261228;
    // Runs after the other changes, so it has the last word, and runs again each time the settings
    // are rewritten.
    if (change_) change_(settings);
    fs::create_directories(config_ / "vtola");
    std::ofstream(config_ / "vtola" / "settings.json") << settings.dump(2);
}

Installation::~Installation() {
    // The client ends before the servers it talks to, so it does not spend its last moments on
    // lost connections.
    client_.reset();
    standins_.clear();
}

std::vector<std::string> Installation::environment() const {
    // Entries without "=" remove the variable, so a Wayland session or a chosen SDL driver on the
    // developer's machine cannot draw the program away from the test display. The XDG directories
    // lead it to the settings written above and keep its data out of the real home.
    return {"DISPLAY=" + display_.name(), "XDG_CONFIG_HOME=" + config_.path().string(),
            "XDG_DATA_HOME=" + data_.path().string(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
            "SDL_AUDIODRIVER=dummy",
            // No session bus: without an address libdbus starts one through the test display
            // (dbus-launch), and SDL's start-up waits on it with no time limit; a loaded
            // machine stalled it past the window's wait.
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (config_.path() / "no-session-bus").string(),
            // The window system's libraries (D-Bus, the X and GL drivers SDL loads and unloads)
            // keep memory past exit; the unit tests watch our own leaks.
            "ASAN_OPTIONS=detect_leaks=0"};
}

bool Installation::startStandins() {
    // Another test may take a port between its choice and the stand-in's listening: the
    // stand-ins start again on other ports.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) writeSettings();
        standins_.clear();
        if (startEachStandin()) return true;
    }
    return false;
}

bool Installation::startEachStandin() {
    for (const auto& entry : fs::directory_iterator(programDir())) {
        const std::string name = entry.path().filename().string();
        // Only the programs: a make run leaves its logs (vtola-standin-*.log) beside them.
        const bool program =
            entry.is_regular_file() &&
            (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none &&
            name.find('.') == std::string::npos;
        if (name.rfind("vtola-standin-", 0) != 0 || !program) continue;
        const fs::path log = outputDir() / (logPrefix_ + name + ".log");
        standins_.push_back(std::make_unique<Process>(
            std::vector<std::string>{entry.path().string()}, environment(), log));
        Process& p = *standins_.back();
        const bool serving = waitFor(
            [&] {
                std::ifstream l(log);
                std::stringstream t;
                t << l.rdbuf();
                return t.str().find("serving") != std::string::npos || !p.running();
            },
            ANSWER);
        if (!serving || !p.running()) return false;
    }
    return true;
}

// The returned reference is good until the next startClient or the end of the Installation, as
// client_ owns the process.
Process& Installation::startClient(const std::vector<std::string>& args) {
    std::vector<std::string> argv{(programDir() / "vtola").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    clientLog_ = outputDir() / (logPrefix_ + "vtola.log");
    // On this loaded machine the program has now and then found no display on a server that
    // runs and takes connections: such a start is made again, as a person would.
    for (int attempt = 0; attempt < 3; ++attempt) {
        client_ = std::make_unique<Process>(argv, environment(), clientLog_);
        Process& p = *client_;
        waitFor([&] { return !p.running() || clientLog().find("drawing with") != std::string::npos; },
                ANSWER);
        // Only a program that ended with the no-display message is started again. A crash, another
        // error or a timeout goes back to the caller as it is, so a returned client is not
        // necessarily running.
        if (p.running() || clientLog().find("no display was found") == std::string::npos) break;
    }
    return *client_;
}

// Reads the file afresh on each call, so it can be polled while the client writes; before the
// first start it gives an empty string.
std::string Installation::clientLog() const {
    std::ifstream in(clientLog_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace e2e
