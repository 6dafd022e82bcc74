/*
 * Turns named SVG files into textures at about the size they are drawn, and keeps them with
 * rounded boxes, particle shapes and a white square. prepare() decides which widths are needed and
 * gives the SVG text to a PictureBaker, whose workers make the pixels; beginFrame() and settle()
 * collect these, and install() turns them into textures on the calling thread. beginFrame() comes
 * first in a frame, since the time budget runs from the moment it notes. A picture not ready in
 * time keeps its older texture, or has none, until a later frame.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace rt::sdl {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kSteadyFrames = 20;  // shown at one size this long: made at exactly that size

// Pictures grow in steps, so a picture that grows in a tween is rasterised a few times only.
int bucket(float px) {
    // The steps run 16, 21, 27, 34, 43, so 40 px gives 43; the last step may pass kMaxSide and is
    // cut back to it.
    int b = 16;
    while (static_cast<float>(b) < px && b < kMaxSide) b = b * 5 / 4 + 1;
    return std::min(b, kMaxSide);
}

// A white box on a faint black one that shows as a rim. For 96 x 48 the radius is 12 and the rim
// 2, so the white box is 92 x 44 with radius 10.
std::string roundedBoxSvg(int w, int h) {
    const int r = std::clamp(std::min(w, h) / 4, 2, 36);
    const int rim = std::max(1, std::min(w, h) / 24);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>"
                  "<rect x='0' y='0' width='%d' height='%d' rx='%d' fill='#000' "
                  "fill-opacity='0.18'/>"
                  "<rect x='%d' y='%d' width='%d' height='%d' rx='%d' fill='#fff'/></svg>",
                  w, h, w, h, r, rim, rim, std::max(1, w - 2 * rim), std::max(1, h - 2 * rim),
                  std::max(1, r - rim));
    return buf;
}

// Every shape is plain white with its form in the alpha channel. particle() reads the texture
// width from the width attribute.
std::string particleSvg(ParticleShape shape) {
    switch (shape) {
        case ParticleShape::Star:
            return "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                   "<path d='M32 3 L40 23 L61 24 L45 38 L50 60 L32 48 L14 60 L19 38 L3 24 "
                   "L24 23 Z' fill='#fff' stroke='#fff' stroke-width='4' "
                   "stroke-linejoin='round'/></svg>";
        case ParticleShape::Ribbon:
            return "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='64'>"
                   "<rect x='2' y='2' width='28' height='60' rx='8' fill='#fff'/></svg>";
        case ParticleShape::Drop:
            // Points along +x, the direction of travel.
            return "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='40'>"
                   "<path d='M62 20 C44 6 30 2 18 2 C8 2 2 10 2 20 C2 30 8 38 18 38 "
                   "C30 38 44 34 62 20 Z' fill='#fff'/></svg>";
        case ParticleShape::Puff:
            return "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><defs>"
                   "<radialGradient id='p' gradientUnits='userSpaceOnUse' cx='32' cy='32' "
                   "r='31'><stop offset='0' stop-color='#fff' stop-opacity='1'/>"
                   "<stop offset='0.6' stop-color='#fff' stop-opacity='0.6'/>"
                   "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient>"
                   "</defs><circle cx='32' cy='32' r='31' fill='url(#p)'/></svg>";
        case ParticleShape::Circle:
        default:
            return "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                   "<circle cx='32' cy='32' r='30' fill='#fff'/></svg>";
    }
}

bool everyPixelOpaque(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) return s->format->Amask == 0;
    const Uint32 mask = s->format->Amask;
    if (SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

std::string diskKeepProblem(int error, const std::filesystem::path& folder) {
    const std::string where = folder.string();
    if (error == ENOSPC || error == EDQUOT)
        return "the picture cache is full (" + where +
               "): pictures are made anew at every launch until there is room";
    return "the picture cache cannot be written (" + where + ": " + std::strerror(error) +
           "): pictures are made anew at every launch";
}

// Takes the size from the opening tag's width and height, and both from the viewBox when either is
// missing: width 200 alone with viewBox '0 0 300 100' gives 300 x 100. w and h are written only on
// success, so particle() can pass in defaults.
bool svgNaturalSize(const std::string& svg, float& w, float& h) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return false;
    const std::size_t close = svg.find('>', open);
    const std::string tag = svg.substr(open, close == std::string::npos ? 400 : close - open);
    std::smatch m;
    // A size in per cent is of nothing yet: the loader makes it zero.
    static const std::regex width(R"(\swidth\s*=\s*["']([0-9.]+)(?![0-9.]|\s*%))");
    // The [0-9.] in the lookahead keeps the match from giving back a digit: without it, 100% would
    // pass as 10. The leading white space keeps out names such as line-height.
    static const std::regex height(R"(\sheight\s*=\s*["']([0-9.]+)(?![0-9.]|\s*%))");
    static const std::regex viewBox(
        R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
    // A broken number (".", "1.2.3") reads as what it starts with, or as none: never throws.
    auto number = [](const std::string& text) { return std::strtof(text.c_str(), nullptr); };
    float fw = 0, fh = 0;
    if (std::regex_search(tag, m, width)) fw = number(m[1]);
    if (std::regex_search(tag, m, height)) fh = number(m[1]);
    if ((fw <= 0 || fh <= 0) && std::regex_search(tag, m, viewBox)) {
        fw = number(m[1]);
        fh = number(m[2]);
    }
    if (fw <= 0 || fh <= 0) return false;
    w = fw;
    h = fh;
    return true;
}

// Finds documents that are one colour all over, which look() then draws from the white texture
// without rasterising. Whatever is not plainly such a rectangle gives nullopt and is made like
// other pictures.
std::optional<Color> svgPlainColour(const std::string& svg, float w, float h) {
    // Everything outside comments, after the opening tag, must be one <rect .../>.
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    std::size_t at = svg.find('>', open);
    if (at == std::string::npos) return std::nullopt;
    std::string body;
    for (++at; at < svg.size();) {
        if (svg.compare(at, 4, "<!--") == 0) {
            const std::size_t end = svg.find("-->", at);
            if (end == std::string::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        body += svg[at++];
    }
    static const std::regex one(R"(^\s*<rect\s([^<>]*)/>\s*</svg>\s*$)");
    std::smatch m;
    if (!std::regex_match(body, m, one)) return std::nullopt;
    const std::string attrs = m[1];
    // An attribute not found in this form gives `otherwise`; one whose number cannot be read gives
    // nullopt. Width and height default to -1, which fails the covering test below.
    auto number = [&attrs](const char* name, float otherwise) -> std::optional<float> {
        const std::regex re(std::string(R"((^|\s))") + name + R"(\s*=\s*["']\s*([-0-9.]+)\s*["'])");
        std::smatch n;
        if (!std::regex_search(attrs, n, re)) return otherwise;
        try {
            return std::stof(n[2]);
        } catch (...) {
            return std::nullopt;
        }
    };
    const auto x = number("x", 0), y = number("y", 0), rw = number("width", -1),
               rh = number("height", -1), rx = number("rx", 0), ry = number("ry", 0),
               fillOpacity = number("fill-opacity", 1), opacity = number("opacity", 1);
    if (!x || !y || !rw || !rh || !rx || !ry || !fillOpacity || !opacity) return std::nullopt;
    // The rectangle must reach all four edges: in 100 x 50, x -5 with width 105 passes and with
    // width 100 does not. Rounded corners would let the background through.
    if (*x > 0 || *y > 0 || *x + *rw < w || *y + *rh < h || *rx > 0 || *ry > 0) return std::nullopt;
    // Any of these can change what is painted; the suffix part also catches names such as
    // stroke-width and clip-path.
    static const std::regex other(
        R"((^|\s)(stroke|transform|style|filter|class|mask|clip)[-a-z]*\s*=)");
    if (std::regex_search(attrs, other)) return std::nullopt;
    static const std::regex fill(R"((^|\s)fill\s*=\s*["']#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})["'])");
    std::smatch f;
    if (!std::regex_search(attrs, f, fill)) return std::nullopt;
    std::string hex = f[2];
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    const unsigned long rgb = std::stoul(hex, nullptr, 16);
    return Color{static_cast<float>((rgb >> 16) & 0xff) / 255.f,
                 static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                 static_cast<float>(rgb & 0xff) / 255.f,
                 std::clamp(*fillOpacity * *opacity, 0.f, 1.f)};
}

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetDir, Log& log)
    : renderer_(renderer), assetDir_(std::move(assetDir)), log_(log) {}

// The renderer must still exist here, as SDL frees a renderer's textures along with it.
PictureCache::~PictureCache() {
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [size, t] : boxes_) SDL_DestroyTexture(t);
    for (auto& [shape, t] : particles_) SDL_DestroyTexture(t);
    if (white_) SDL_DestroyTexture(white_);
}

void PictureCache::setScale(float pixelsPerUnit) {
    // The tolerance is relative: at scale 2 a change under 0.0002 is rounding noise and throws
    // nothing away.
    if (pixelsPerUnit <= 0 || std::fabs(pixelsPerUnit - scale_) < 1e-4f * scale_) return;
    scale_ = pixelsPerUnit;
    for (auto& [name, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        e.w = e.h = 0;
        e.pending = 0;  // what is under way is for the old scale: dropped as it arrives
    }
    // Cleared together with every e.pending, or settle() would wait for pictures that no entry
    // awaits.
    pendingCount_ = 0;
    arrived_.clear();
    for (auto& [size, t] : boxes_) SDL_DestroyTexture(t);
    boxes_.clear();
}

PictureCache::Entry& PictureCache::entry(std::string_view name) {
    // `loaded` is set for missing pictures too, so a file is looked for and reported once.
    if (auto it = entries_.find(name); it != entries_.end() && it->second.loaded) return it->second;
    Entry& e = entries_[std::string(name)];
    e.loaded = true;
    const std::string path = assetDir_ + "/" + std::string(name) + ".svg";
    // Names come from scene data: folders inside assets/ are fine ("ui/close"), but a name
    // never reaches outside it.
    const bool plainName = !name.empty() && name.front() != '/' &&
                           name.find("..") == std::string::npos &&
                           name.find('\\') == std::string::npos;
    std::string svg;
    if (!plainName || !readFile(path, svg)) {
        e.missing = true;
        log_.info("picture '" + std::string(name) + "' has no file " + path +
                  ": drawing a plain box");
        return e;
    }
    // A document without a size of its own is not a picture: SDL_image's SVG loader can only
    // refuse it, and its IMG_LoadSizedSVG_RW keeps the parsed image it refuses (16 bytes a
    // call, on the picture threads). Refused here, it never reaches the loader.
    if (!svgNaturalSize(svg, e.naturalW, e.naturalH)) {
        e.missing = true;
        log_.info("picture '" + std::string(name) + "' could not be read: drawing a plain box");
        return e;
    }
    // Read before the text is moved away. The shared pointer lets jobs on the workers use the text
    // without copying it.
    e.plain = svgPlainColour(svg, e.naturalW, e.naturalH);
    e.svg = std::make_shared<const std::string>(std::move(svg));
    return e;
}

bool PictureCache::has(const std::string& name) {
    return !entry(name).missing;
}

bool PictureCache::naturalSize(const std::string& name, float& w, float& h) {
    Entry& e = entry(name);
    if (e.missing) return false;
    w = e.naturalW;
    h = e.naturalH;
    return true;
}

// Call it before pictures are requested: jobs dropped with the old baker would leave their entries
// pending.
void PictureCache::setDiskCache(const std::filesystem::path& folder) {
    baker_.reset();  // its workers know the folder they were made with
    disk_ = DiskPictureCache(folder);
    scenes_ = disk_.enabled() ? std::make_unique<ScenePictureLog>(folder) : nullptr;
}

void PictureCache::showScene(int scene) {
    // Frames are counted as they are drawn: a still picture that is not drawn again keeps
    // its textures, however long it stays.
    if (++frame_ % 60 == 0)
        for (auto& [name, e] : entries_)
            if (e.texture && e.seenInFrame + kIdleFrames < frame_) letGo(e);
    // Each change of scene is a new visit, so going from A to B and back to A does not mistake old
    // stamps for current ones. The next prepare() then releases what the new visit has not asked
    // for.
    if (scene != scene_) {
        scene_ = scene;
        ++sceneVisit_;
        sceneChanged_ = true;
    }
    if (!scenes_) return;
    for (const auto& [name, width] :
         scenes_->show(scene, static_cast<int>(std::lround(scale_ * 1000)))) {
        const Entry& e = entry(name);
        if (!e.missing && !e.plain && e.svg) baker().ahead({name, width}, e.svg);
    }
}

std::filesystem::path PictureCache::diskFileFor(const std::string& name, int width) {
    const Entry& e = entry(name);
    return e.svg ? disk_.fileFor(name, width, *e.svg) : std::filesystem::path();
}

void PictureCache::waitForWorkers() {
    if (baker_) baker_->waitUntilIdle();
}

PictureBaker& PictureCache::baker() {
    if (!baker_) {
        // One core is left to the main thread: 8 cores give 4 workers, 2 give 1, and so does 0,
        // which means the count is unknown.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        baker_ = std::make_unique<PictureBaker>(disk_, std::clamp(cores - 1, 1, 4));
    }
    return *baker_;
}

int PictureCache::widthToMake(const Entry& e, float widthPx, float heightPx) const {
    if (e.missing || e.plain || !e.svg) return 0;
    // The scale at which the picture covers what is asked; the first time at least its own
    // size at the window's scale, so a picture that grows in from nothing is not made anew
    // at every step of the way.
    const float cover = std::max(widthPx / e.naturalW, heightPx / e.naturalH);
    const float want = e.texture ? cover : std::max(cover, scale_);
    const float wantW = e.naturalW * want;
    // A texture 100 wide serves up to about 114 px before it is remade; one larger than needed is
    // kept.
    if (e.texture && static_cast<float>(e.w) >= wantW * 0.87f) return 0;
    // The first time at the size it is drawn (so it may be copied pixel for pixel); when it
    // grows past that, in steps.
    const int width = e.texture
                          ? bucket(wantW)
                          : std::clamp(static_cast<int>(std::ceil(wantW - 0.01f)), 1, kMaxSide);
    // Already under way at about that size: it is drawn when it arrives.
    if (e.pending > 0 && static_cast<float>(e.pending) >= static_cast<float>(width) * 0.87f)
        return 0;
    return width;
}

void PictureCache::install(Entry& e, PictureBaker::Baked& baked) {
    // The width tells which request this answers. A result of another width is still shown if the
    // entry has no texture yet, and leaves pending alone, so the awaited one replaces it.
    const bool awaited = e.pending == baked.key.second;
    if (awaited) {
        e.pending = 0;
        --pendingCount_;
    } else if (e.texture || e.missing) {
        return;  // made for an old size or scale, and something newer is on its way or here
    }
    SDL_Texture* texture = nullptr;
    if (baked.ok) {
        // The surface borrows baked.pixels without copying, so baked must live until the texture
        // is made.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            baked.pixels.rgba.data(), baked.pixels.w, baked.pixels.h, 32, baked.pixels.w * 4,
            SDL_PIXELFORMAT_BGRA32);
        if (s) {
            texture = textureOf(s, nullptr);
            SDL_FreeSurface(s);
        }
    }
    // A failed remake leaves the older texture in use; without one the entry becomes missing and
    // is not tried again.
    if (!texture) {
        if (!e.texture) {
            e.missing = true;
            log_.info("picture '" + baked.key.first + "' could not be read: drawing a plain box");
        }
        return;
    }
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = texture;
    e.opaque = baked.opaque;
    // beginFrame() returns this count, so a change tells its caller that new textures exist.
    ++generation_;
    if (scenes_) scenes_->made(baked.key.first, baked.key.second);
    SDL_QueryTexture(texture, nullptr, nullptr, &e.w, &e.h);
}

void PictureCache::prepare(const std::vector<Want>& wants) {
    // One name gets one job at its largest width: if it needs 40 and 120, it is made at 120.
    std::map<std::string, int, std::less<>> widths;
    for (const Want& w : wants) {
        Entry& e = entry(w.name);
        e.seenInScene = sceneVisit_;
        e.seenInFrame = frame_;
        int width = widthToMake(e, w.widthPx, w.heightPx);
        // A picture shown steadily at one size other than its texture's is made again at
        // exactly that size (once): then it is copied pixel for pixel instead of scaled.
        if (std::fabs(w.widthPx - e.askedW) < 0.5f && std::fabs(w.heightPx - e.askedH) < 0.5f) {
            if (e.steady < kSteadyFrames) ++e.steady;
        } else {
            e.askedW = w.widthPx, e.askedH = w.heightPx, e.steady = 0;
        }
        // steady is 0 in the first call with a size and 19 in the twentieth. The next call sets it
        // to 20, where it stops, so this holds for one call only. Two different sizes wanted in
        // one call reset it each time.
        if (width == 0 && e.texture && e.pending == 0 && e.steady == kSteadyFrames - 1) {
            const int exact = static_cast<int>(std::ceil(w.widthPx - 0.01f));
            // A stretched picture could not be copied pixel for pixel, so its height must fit the
            // natural aspect to within 0.75 px.
            const bool sameShape =
                std::fabs(w.heightPx - w.widthPx * e.naturalH / e.naturalW) < 0.75f;
            if (exact >= 8 && sameShape && std::abs(exact - e.w) >= 1) width = exact;
        }
        if (width > 0) {
            int& made = widths[std::string(w.name)];
            made = std::max(made, width);
        }
    }
    for (const auto& [name, width] : widths) {
        Entry& e = entry(name);
        // Counts waiting entries, not jobs: a new width for an entry already waiting takes the old
        // one's place.
        if (e.pending == 0) ++pendingCount_;
        e.pending = width;
        baker().request({name, width}, e.svg);
    }
    settle();
    // Comes after the loop above has stamped the wanted pictures with this visit, or they would be
    // released too.
    if (sceneChanged_) letGoOfUnseen();
}

std::uint64_t PictureCache::beginFrame() {
    frameStart_ = std::chrono::steady_clock::now();
    installedThisFrame_ = 0;
    // The deadline passed to collect() is already past, so finished pictures are taken without
    // waiting.
    if (baker_ && baker_->underWay() > 0)
        for (PictureBaker::Baked& b : baker_->collect(frameStart_))
            arrived_.push_back(std::move(b));
    installArrived(frameStart_ + std::chrono::microseconds(static_cast<long>(budgetMs_ * 1000)));
    if (baker_ && !keepFailureTold_) {
        if (const int error = baker_->keepError()) {
            keepFailureTold_ = true;
            log_.info(diskKeepProblem(error, baker_->disk().folder()));
        }
    }
    return generation_;
}

// Installs in order of arrival; what does not fit stays in arrived_ for later. The count is shared
// by all calls in a frame, so the one guaranteed picture is per frame, not per call.
void PictureCache::installArrived(std::chrono::steady_clock::time_point until) {
    // One picture at least in every frame, so a full budget never stops them coming.
    while (!arrived_.empty() &&
           (installedThisFrame_ == 0 || std::chrono::steady_clock::now() < until)) {
        PictureBaker::Baked baked = std::move(arrived_.front());
        arrived_.pop_front();
        install(entry(baked.key.first), baked);
        ++installedThisFrame_;
    }
}

void PictureCache::settle() {
    if (!baker_) return;
    // No budget means everything is waited for, so pictures are ready when prepare() returns.
    if (budgetMs_ <= 0) {
        const auto forever = std::chrono::steady_clock::time_point::max();
        installArrived(forever);
        // Both counts are needed: an outdated result lowers underWay() but not pendingCount_.
        while (pendingCount_ > 0 && baker_->underWay() > 0)
            for (PictureBaker::Baked& b : baker_->collect(forever)) install(entry(b.key.first), b);
        return;
    }
    const auto until = frameStart_ + std::chrono::microseconds(static_cast<long>(budgetMs_ * 1000));
    for (;;) {
        installArrived(until);
        if (pendingCount_ == 0 || baker_->underWay() == 0 ||
            std::chrono::steady_clock::now() >= until)
            return;
        std::vector<PictureBaker::Baked> made = baker_->collect(until);
        if (made.empty()) return;
        for (PictureBaker::Baked& b : made) arrived_.push_back(std::move(b));
    }
}

// At 4 bytes a pixel, 300 x 200 counts 240000; boxes, particles and the white square are left out.
std::size_t PictureCache::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, e] : entries_)
        if (e.texture) bytes += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h) * 4;
    return bytes;
}

void PictureCache::letGoOfUnseen() {
    // The first frame of a scene has asked for what it shows: the rest belonged to the scene
    // before (a picture shown later is made again, from the disk cache when there is one).
    sceneChanged_ = false;
    for (auto& [name, e] : entries_)
        if (e.texture && e.seenInScene != sceneVisit_) letGo(e);
    for (auto& [size, t] : boxes_) SDL_DestroyTexture(t);
    boxes_.clear();
}

// The texture must not be null. The SVG text stays, so the picture can be made again without
// reading its file.
void PictureCache::letGo(Entry& e) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.w = e.h = 0;
    e.askedW = e.askedH = 0;
    e.steady = 0;
}

void PictureCache::ahead(const std::vector<Want>& wants) {
    if (!disk_.enabled()) return;
    for (const Want& w : wants) {
        const Entry& e = entry(w.name);
        if (e.missing || e.plain || !e.svg) continue;
        // The same width as widthToMake() picks for a first showing, so the file made ahead is the
        // one looked up then: 200 x 100 asked at 240 x 120 with scale 1.5 gives 300.
        const float want = std::max({w.widthPx / e.naturalW, w.heightPx / e.naturalH, scale_});
        const int width =
            std::clamp(static_cast<int>(std::ceil(e.naturalW * want - 0.01f)), 1, kMaxSide);
        baker().ahead({std::string(w.name), width}, e.svg);
    }
}

SDL_Texture* PictureCache::textureOf(SDL_Surface* surface, bool* opaque) {
    if (opaque) *opaque = everyPixelOpaque(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// Works at once on the calling thread, past the baker and its budget. An h of 0 keeps the
// picture's aspect.
SDL_Texture* PictureCache::rasterise(const std::string& svg, int w, int h, bool* opaque) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    SDL_Texture* texture = textureOf(surface, opaque);
    SDL_FreeSurface(surface);
    return texture;
}

SDL_Texture* PictureCache::picture(std::string_view name, float widthPx, float heightPx) {
    Entry& e = entry(name);
    if (e.missing) return nullptr;
    e.seenInScene = sceneVisit_;
    e.seenInFrame = frame_;
    if (widthToMake(e, widthPx, heightPx) > 0) prepare({{name, widthPx, heightPx}});
    // prepare() may have marked the entry missing, so it is tested again. The texture may be of an
    // older size, or null while the picture is under way.
    return e.missing ? nullptr : e.texture;
}

PictureCache::Look PictureCache::look(std::string_view name, float widthPx, float heightPx) {
    Entry& e = entry(name);
    if (e.missing) return {};
    if (e.plain) return {white(), e.plain->a >= 1, *e.plain};
    SDL_Texture* t = picture(name, widthPx, heightPx);
    // The last value tells a picture still on its way from one that has none.
    return {t, t && e.opaque && t == e.texture, Color::white(), !t && e.pending > 0};
}

SDL_Texture* PictureCache::roundedBox(float widthPx, float heightPx) {
    // Sizes go to the nearest multiple of 8 so that close ones share a texture: 203 x 61 uses 200
    // x 64.
    const int w = std::clamp(static_cast<int>(std::lround(widthPx / 8)) * 8, 8, kMaxSide);
    const int h = std::clamp(static_cast<int>(std::lround(heightPx / 8)) * 8, 8, kMaxSide);
    auto it = boxes_.find({w, h});
    if (it != boxes_.end()) return it->second;
    // A full cache is emptied whole, so a returned texture may be gone after a later call; ask for
    // it each time.
    if (boxes_.size() > 64) {
        for (auto& [size, t] : boxes_) SDL_DestroyTexture(t);
        boxes_.clear();
    }
    SDL_Texture* t = rasterise(roundedBoxSvg(w, h), w, h);
    if (t) boxes_[{w, h}] = t;
    return t;
}

SDL_Texture* PictureCache::white() {
    if (white_) return white_;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!white_) return nullptr;
    const Uint32 pixels[16] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                               0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                               0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                               0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
    // 16 is the row length in bytes, 4 pixels of 4.
    SDL_UpdateTexture(white_, nullptr, pixels, 16);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(white_, SDL_ScaleModeNearest);  // all one colour: no smoothing
    return white_;
}

SDL_Texture* PictureCache::particle(ParticleShape shape) {
    const int key = static_cast<int>(shape);
    auto it = particles_.find(key);
    if (it != particles_.end()) return it->second;
    const std::string svg = particleSvg(shape);
    float w = 64, h = 64;
    svgNaturalSize(svg, w, h);
    SDL_Texture* t = rasterise(svg, static_cast<int>(w), 0);
    // Kept even when null, so a shape that fails is not tried again; roundedBox() does retry.
    particles_[key] = t;
    return t;
}

}  // namespace rt::sdl
