#pragma once
// Small value types of the 2D runtime: vectors, colours and rectangles.
// Positions are in scene units (the game's main camera shows 15 x 10 of them; scenes lay out
// their pictures in canvas units below a 0.01 scale), rotations are Euler angles in degrees.
#include <cmath>

namespace rt {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
};

// Component-wise product, used for scales.
inline Vec3 scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool nearlyEqual(Vec3 a, Vec3 b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps &&
           std::fabs(a.z - b.z) <= eps;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color clearWhite() { return {1, 1, 1, 0}; }
    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.f,
                static_cast<float>((hex >> 8) & 0xff) / 255.f,
                static_cast<float>(hex & 0xff) / 255.f, alpha};
    }
};

// Axis-aligned rectangle by its centre and half extents.
struct Rect {
    Vec2 center;
    Vec2 half;
    bool contains(Vec2 p) const {
        return std::fabs(p.x - center.x) <= half.x && std::fabs(p.y - center.y) <= half.y;
    }
    bool overlaps(const Rect& o) const {
        return std::fabs(center.x - o.center.x) < half.x + o.half.x &&
               std::fabs(center.y - o.center.y) < half.y + o.half.y;
    }
    float left() const { return center.x - half.x; }
    float right() const { return center.x + half.x; }
    float bottom() const { return center.y - half.y; }
    float top() const { return center.y + half.y; }
};

constexpr float kDegToRad = 3.14159265358979f / 180.f;

}  // namespace rt
