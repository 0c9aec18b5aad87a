#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Files.h"

namespace zovav {

/// A point or size in map units: x and z on the ground, y up.
using IsoPoint = std::array<float, 3>;

/// Where a record was written, for messages that editors can jump to.
struct SourcePlace {
    Path file;
    int line = 0;
};

struct AuthoredClick {
    bool bounce = false;
    int category = 0;
    std::string sound;
    std::string particles;
    /// Given by the build, in the order of the map tree; the accessibility table names objects by it.
    int autoId = 0;
};

struct AuthoredObject {
    SourcePlace place;
    std::string id;
    std::string sprite;
    IsoPoint position{};
    IsoPoint size{};
    IsoPoint anchor{0.5F, 0, 0.5F};
    float sortingConstant = 1;
    int collider = 0;
    bool flipX = false;
    bool flipY = false;
    /// Its box's footprint is drawn as ground: the floor that must cover the camera's reach.
    bool floor = false;
    /// Walkers pass through it, as through a gate.
    bool passable = false;
    std::optional<AuthoredClick> click;
    std::optional<std::array<int, 2>> building;
    int frameRate = 0;
    std::vector<std::string> frames;
    std::vector<std::string> frameStates;
    /// Skeletal appear clips as file and clip name.
    std::vector<std::array<std::string, 2>> appear;
};

struct AuthoredGroup {
    SourcePlace place;
    std::string stateGroup;
    /// The day of the task book whose tasks change a state group; the build keeps it out of the resource.
    int day = 0;
    std::optional<std::vector<std::string>> visibleIn;
    std::vector<std::array<std::string, 2>> icons;
    std::vector<std::pair<std::string, float>> transitions;
    int hideOnDay = 0;
    int blackUntilDay = 0;
    bool bake = false;
    std::vector<AuthoredGroup> groups;
    std::vector<AuthoredObject> objects;
};

/// A way point of the walk graph, as authored: it joins a neighbour only when both list each other.
struct TrackPoint {
    SourcePlace place;
    std::string key;
    int trackHero = 1;
    IsoPoint position{};
    std::vector<std::string> neighbours;
    int minDay = 0;
    int maxDay = 0;
    std::string trackId;
};

/// The objects that a hero walking between two points may use.
struct AuthoredUse {
    SourcePlace place;
    std::string from;
    std::string to;
    std::vector<std::string> objects;
};

struct AuthoredBorder {
    SourcePlace place;
    int side = 0;
    IsoPoint position{};
    int minDay = 0;
};

struct AuthoredWorld {
    AuthoredGroup root;
    std::vector<TrackPoint> points;
    std::vector<AuthoredUse> uses;
    std::vector<AuthoredBorder> borders;
};

/// The names of the walker kinds and the border sides, in the order of their numbers.
inline constexpr std::array<const char*, 5> kTrackHeroNames = {"Other", "MainHero", "Granny", "Grandpa", "OrdersCar"};
inline constexpr std::array<const char*, 4> kBorderSideNames = {"top", "bottom", "left", "right"};

/// Reads every .xml file of `folder`: `tracks.xml` the walk graph, `camera.xml` the borders, the others the map tree,
/// each file one child group of the root, in the order of the file names. Throws `SourceError` at the first fault.
AuthoredWorld readWorldSources(const Path& folder);

} // namespace zovav
