#pragma once
// Pictures as they are drawn (scaled to the size shown, turned, mirrored, tinted), made once
// and kept, for SDL's software renderer. It makes a turned copy of the whole texture for every
// turned (or mirrored) copy it draws, and a scaled one for every smoothed copy at another size,
// every frame, and multiplies every pixel by a tint on every copy: here the texture is scaled,
// turned by the angle rounded to a degree, mirrored and tinted once, on the CPU, and the result
// is copied pixel for pixel until it is not drawn for a while. What changes every frame (a
// picture growing in, a fade) is made only once it has been asked for two frames running,
// unless the caller wants it at once (particles, drawn at steps of size and angle). The kept
// pictures are bounded in count and bytes; the least recently drawn go first, and a copy not
// drawn for kIdleFrames (that of a scene left) is let go. A frame makes at most about
// kPixelsPerFrame pixels of copies (at least one copy): the rest are drawn the usual way and
// made in the frames after, so a scene's start does not make all of its copies in one frame.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rt::sdl {

class KeptPictures {
public:
    explicit KeptPictures(SDL_Renderer* renderer);
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    struct Turned {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // the turned picture's bounds, centred where the picture is
    };
    struct Ask {
        int w = 0, h = 0;   // the size shown, pixels
        float degrees = 0;  // clockwise on screen
        bool flipX = false, flipY = false;
        SDL_Color tint{255, 255, 255, 255};  // multiplies the colour and alpha of every pixel
        bool atOnce = false;                 // made the first time it is asked for
    };
    // `source` as asked. Null texture when it is not made (yet): the caller draws it the usual
    // way.
    Turned get(SDL_Texture* source, const Ask& ask);
    // Ends a frame: what was asked for once in it may be made when it is asked for again.
    void endFrame();
    // The turned copy of a picture: its pixels, row by row (ARGB, straight alpha), from
    // those of the picture at the size shown (exposed for tests).
    static std::vector<Uint32> turn(const std::vector<Uint32>& pixels, int w, int h, int degrees,
                                    bool flipX, bool flipY, int& outW, int& outH);

    std::size_t size() const { return kept_.size(); }
    std::size_t bytes() const { return bytes_; }
    // How many copies have been made so far.
    std::size_t made() const { return made_; }
    void clear();

    static constexpr std::uint64_t kIdleFrames = 300;            // 5 s at 60 frames a second
    static constexpr std::size_t kPixelsPerFrame = 1000 * 1000;  // turned pixels count thrice

private:
    struct Key {
        std::uintptr_t source = 0;  // the source texture's serial
        int w = 0, h = 0, degrees = 0, flips = 0;
        Uint32 tint = 0;
        bool operator==(const Key& k) const {
            return source == k.source && w == k.w && h == k.h && degrees == k.degrees &&
                   flips == k.flips && tint == k.tint;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        Turned turned;
        std::uint64_t lastUse = 0;
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;
    };
    std::uintptr_t serialOf(SDL_Texture* source);
    bool readPixels(SDL_Texture* source, int w, int h, std::vector<Uint32>& out);
    void makeRoom(std::size_t bytes);
    // Whether a copy of `work` pixels is made now: one asked for in the frame before (or asked
    // at once) within this frame's share; else it is remembered as asked for and made later.
    bool makeNow(const Key& key, bool atOnce, std::size_t work);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Kept, KeyHash> kept_;
    // Asked for once, in this frame or the one before, with that frame's number.
    std::unordered_map<Key, std::uint64_t, KeyHash> asked_;
    std::uint64_t frame_ = 0;
    std::size_t madeThisFrame_ = 0;  // pixels, as kPixelsPerFrame counts them
    std::size_t bytes_ = 0;
    std::size_t made_ = 0;
    std::uint64_t uses_ = 0;
    std::uintptr_t nextSerial_ = 1;
};

}  // namespace rt::sdl
