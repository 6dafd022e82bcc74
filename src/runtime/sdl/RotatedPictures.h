#pragma once
// Turned and mirrored pictures, made once and kept. SDL's software renderer makes a turned
// copy of the whole texture for every turned (or mirrored) copy it draws, every frame: here
// the texture is scaled to the size shown, turned by the angle rounded to a degree and
// mirrored once, on the CPU, and the result is copied pixel for pixel until it is not drawn
// for a while. The kept pictures are bounded in count and bytes; the least recently drawn go
// first.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rt::sdl {

class RotatedPictures {
public:
    explicit RotatedPictures(SDL_Renderer* renderer);
    ~RotatedPictures();
    RotatedPictures(const RotatedPictures&) = delete;
    RotatedPictures& operator=(const RotatedPictures&) = delete;

    struct Turned {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // the turned picture's bounds, centred where the picture is
    };
    // `source` shown w x h pixels, turned `degrees` clockwise on screen, mirrored as asked.
    // Null texture when it cannot be made (the caller draws it the usual way).
    Turned get(SDL_Texture* source, int w, int h, float degrees, bool flipX, bool flipY);
    // The turned copy of a picture: its pixels, row by row (ARGB, straight alpha), from
    // those of the picture at the size shown (exposed for tests).
    static std::vector<Uint32> turn(const std::vector<Uint32>& pixels, int w, int h, int degrees,
                                    bool flipX, bool flipY, int& outW, int& outH);

    std::size_t size() const { return kept_.size(); }
    void clear();

private:
    struct Key {
        std::uintptr_t source = 0;  // the source texture's serial
        int w = 0, h = 0, degrees = 0, flips = 0;
        bool operator==(const Key& k) const {
            return source == k.source && w == k.w && h == k.h && degrees == k.degrees &&
                   flips == k.flips;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Kept {
        Turned turned;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };
    std::uintptr_t serialOf(SDL_Texture* source);
    bool readPixels(SDL_Texture* source, int w, int h, std::vector<Uint32>& out);
    void makeRoom(std::size_t bytes);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Kept, KeyHash> kept_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
    std::uintptr_t nextSerial_ = 1;
};

}  // namespace rt::sdl
