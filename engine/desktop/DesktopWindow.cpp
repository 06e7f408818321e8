/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into calls on the engine's
 * Input. Open returns either a finished window or a null pointer with the reason in problem, and
 * the destructor undoes whatever setup steps were reached. PumpEvents converts positions to
 * drawable pixels and passes window events to HandleWindowEvent, which tracks focus and lets
 * KeepAspect correct the shape. Frames are drawn into the back buffer, so ReadPixels belongs
 * before Present. GL objects must be freed before the window, because the context goes with it.
 */
#include "engine/desktop/DesktopWindow.h"

#include "engine/input/Input.h"

#include <GL/glew.h>
#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// An empty result means the key has no engine counterpart, and PumpEvents then drops the event.
// Keycodes follow the keyboard layout, so SDLK_w is the key that types w, wherever it sits. F11 is
// absent because PumpEvents handles it before asking here.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Options& options, std::string& problem) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        problem = fmt::format("no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a player would see nothing,
    // so only a windowing system counts, unless a driver was chosen on purpose.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && driver != "x11" && driver != "wayland") {
        // No DesktopWindow exists yet, so no destructor would undo SDL_Init. The driver name was
        // copied into a string above, which lets the message use it after SDL has shut down.
        SDL_Quit();
        problem = fmt::format(
            "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER to use the "
            "'{}' driver anyway)",
            driver);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // From here the pointer owns the setup: each early return below runs the destructor, which
    // frees the parts that exist and quits SDL. The constructor is private, which rules out
    // std::make_unique.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow());
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window->window_) {
        problem = fmt::format("the window could not be opened ({})", SDL_GetError());
        return nullptr;
    }
    SDL_Window* sdlWindow = static_cast<SDL_Window*>(window->window_);
    window->context_ = SDL_GL_CreateContext(sdlWindow);
    if (!window->context_) {
        problem = fmt::format("no OpenGL 3.3 core context could be made ({})", SDL_GetError());
        return nullptr;
    }
    // Makes GLEW load entry points that a core context does not list in the old extension string.
    // It must be set before glewInit, which in turn needs the context made above to be current.
    glewExperimental = GL_TRUE;
    GLenum glew = glewInit();
    // GLEW reports a missing GLX display as an error on some drivers although GL works; check the
    // version instead of trusting that code alone.
    int major = 0;
    // Both numbers start at 0, so a query that fails counts as version 0 and is refused below.
    int minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    const GLubyte* version = glGetString(GL_VERSION);
    window->glVersion_ = version ? reinterpret_cast<const char*>(version) : "";
    // The version is compared as a two-digit number: 3.2 gives 32 and is refused, 3.3 gives 33 and
    // 4.6 gives 46. A GLEW error alone is tolerated as long as GL returns a version text.
    if ((glew != GLEW_OK && !version) || major * 10 + minor < 33) {
        problem = fmt::format("OpenGL 3.3 or newer is needed, this display offers '{}'",
                              window->glVersion_);
        return nullptr;
    }
    // A visible window waits for the screen refresh in Present; a hidden one swaps without
    // waiting.
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    // The requested size fixes the shape that KeepAspect holds from now on; 1280 by 720 gives
    // about 1.78. The height must not be zero.
    window->aspect_ = static_cast<float>(options.width) / static_cast<float>(options.height);
    return window;
}

// The context is deleted before the window it draws to, and SDL quits last. Either pointer may
// still be null when Open gave up halfway.
DesktopWindow::~DesktopWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_Quit();
}

// The sizes are read once per call, so a resize handled in the loop reaches the input on the next
// call. The queue is emptied even after a quit event.
bool DesktopWindow::PumpEvents(Input& input) {
    glm::ivec2 drawable = DrawableSize();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &windowWidth, &windowHeight);
    // SDL reports the mouse in window units, while the engine wants drawable pixels. A window 1280
    // wide with a drawable 2560 wide gives 2; a window without width falls back to 1.
    float scale =
        windowWidth > 0 ? static_cast<float>(drawable.x) / static_cast<float>(windowWidth) : 1.0f;
    input.SetScreenSize(glm::vec2(drawable));
    // Screen positions in the engine have their origin at the bottom left, in drawable pixels.
    auto toScreen = [&](float x, float y) {
        // With scale 2 and a drawable 1440 high, a mouse at (100, 50) becomes (200, 1340).
        return glm::vec2(x * scale, static_cast<float>(drawable.y) - y * scale);
    };
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees each event first, but its answer is not used, so the game input gets the same
        // events even while the UI is in use.
        ImGui_ImplSDL2_ProcessEvent(&event);
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Held keys send repeated key-downs. Skipping them passes on only real changes and
                // stops a held F11 from flipping fullscreen again and again.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) {
                    if (event.type == SDL_KEYDOWN) ToggleFullscreen();
                    break;
                }
                if (auto key = KeyFromSdl(event.key.keysym.sym))
                    input.SetKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. They are left out here and under
                // motion, since the finger events below already report the same touch.
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID)
                    input.SetMouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                                         toScreen(static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.SetMousePosition(toScreen(static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEWHEEL:
                input.AddMouseScroll(event.wheel.preciseY);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&event);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Engine finger numbers start at 1: SDL id 0 becomes 1, and id 1007 becomes 8.
                int finger = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
                // Finger positions run from 0 to 1 with y downwards, so they scale by the drawable
                // size directly. On 1280 by 720, (0.25, 0.25) becomes (320, 540).
                glm::vec2 at(event.tfinger.x * static_cast<float>(drawable.x),
                             (1 - event.tfinger.y) * static_cast<float>(drawable.y));
                if (event.type == SDL_FINGERDOWN)
                    input.BeginTouch(finger, at);
                else if (event.type == SDL_FINGERMOTION)
                    input.MoveTouch(finger, at);
                else
                    input.EndTouch(finger, at);
                break;
            }
            default:
                break;
        }
    }
    return open;
}

// The argument must point to a whole SDL_Event of type SDL_WINDOWEVENT, because the window member
// of that union is read.
void DesktopWindow::HandleWindowEvent(const void* raw) {
    const SDL_WindowEvent& event = static_cast<const SDL_Event*>(raw)->window;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_RESIZED:
            KeepAspect(event.data1, event.data2);
            break;
        default:
            break;
    }
}

// Takes the new size in window units. At an aspect of 16:9, a resize to 1600 by 1000 asks for a
// height of 900 and sets 1600 by 900.
void DesktopWindow::KeepAspect(int width, int height) {
    SDL_Window* window = static_cast<SDL_Window*>(window_);
    // A maximised or fullscreen window takes the shape of the screen.
    bool screenShaped = fullscreen_ || (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
    if (screenShaped || width <= 0 || height <= 0) return;
    // The width leads and the height follows it, so the view keeps its proportions.
    int wantedHeight = static_cast<int>(std::lround(static_cast<float>(width) / aspect_));
    // One unit of slack absorbs rounding, so the size set below does not trigger another
    // correction when it comes back as an event.
    if (std::abs(wantedHeight - height) <= 1) return;
    SDL_SetWindowSize(window, width, wantedHeight);
}

// FULLSCREEN_DESKTOP covers the desktop at its current resolution instead of changing the video
// mode. KeepAspect reads the flag when the resulting resize event is pumped, and then leaves the
// size alone.
void DesktopWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                            fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

glm::ivec2 DesktopWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
    return {width, height};
}

// Call it after drawing and before Present, since the back buffer is undefined after a swap.
// Framebuffer 0 must be bound, as GlRenderer::Draw leaves it, because GL_BACK names no buffer of
// an off-screen framebuffer.
std::vector<uint8_t> DesktopWindow::ReadPixels() const {
    glm::ivec2 size = DrawableSize();
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; images start at the top.
    size_t row = static_cast<size_t>(size.x) * 4;
    // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3,
    // while row 2 stays put.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<long>(y * row),
                         pixels.begin() + static_cast<long>((y + 1) * row),
                         pixels.begin() + static_cast<long>((size.y - 1 - y) * row));
    return pixels;
}

}  // namespace engine
