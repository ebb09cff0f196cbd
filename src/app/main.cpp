// The desktop program: one window on the design grid, driven by the loop.
#include <SDL.h>

#include <string>

#include "runtime/Log.h"
#include "runtime/Loop.h"

namespace {

class WindowEvents : public runtime::IoSource {
  public:
    explicit WindowEvents(runtime::Loop& loop) : loop_(loop) {}
    void poll() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) loop_.quit();
        }
    }
    bool busy() const override { return false; }

  private:
    runtime::Loop& loop_;
};

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        runtime::log::error(std::string("cannot open the window: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("VTola", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_RESIZABLE);
    if (!window) {
        runtime::log::error(std::string("cannot open the window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    runtime::Loop loop;
    WindowEvents events(loop);
    loop.addSource(&events);
    loop.addFrameHandler([](double) {});
    loop.run();
    loop.removeSource(&events);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
