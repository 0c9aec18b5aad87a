#pragma once

#include <map>
#include <unordered_map>

#include "framework/loading/LoadingTask.h"
#include "match3/engine/AnimationInterface.h"
#include "match3/presentation/BasicAnimationExtension.h"
#include "match3/presentation/ZOrder.h"
#include "match3/presentation/sprites/TableSpriteStore.h"
#include "match3/presentation/table/TableRenderer.h"
#include "stage/widgets/Panel.h"

namespace zovav {

class AimPanelProtocol;
class Algorithm;
class ShowCombos;
class TasksQueue;
struct Portal;

/// The director of the board's presentation, and the root of the template "board". It lays the board out around its
/// node's origin, plays each move's plan through its plug-ins, and offers them what they share.
///
/// Positions are in the zones' space, whose origin is the board's bottom left corner, unless they are called cells.
/// To follow a resized window, scale its node.
class BasicAnimation : public Component, public AnimationInterface {
public:
    /// The offered space is divided into this many cells each way.
    static constexpr int MAX_CELLS = 9;
    /// A fruit's picture is this much wider than its cell.
    static constexpr float FRUITS_SIZE_MULTIPLIER = 1.2427185f;
    /// How far the frame and its room reach past the outer cells, in cells.
    static constexpr float FRAME_CELLS = 39.0f / 108;

    // Set by the level's screen. Without them things fly to places just above the board.
    Handle<AimPanelProtocol> aimPanel;
    Handle<Node> scorePos; ///< Where score coins land.
    Handle<Node> beamsPos; ///< Where the beams of the end bonus come from.

    /// The board with its pieces, and what flies over the screen's panels: 1 and 3 above the enclosing panel.
    Bound<Panel> fruitPanel{this, "fruitPanel"};
    Bound<Panel> scorePanel{this, "scorePanel"};
    Bound<TableRenderer> tableRenderer{this, "tableRenderer"};

    BasicAnimation();
    ~BasicAnimation() override;

    /// The start-up task that reads every feature's clips and pictures, so that no move waits for the disk.
    static LoadingTaskPtr loadAnimations();

    /// Comes first. The game must outlive the director's last update.
    void setAlgorithm(Algorithm& algorithm) { algorithm_ = &algorithm; }

    void setContentSize(Size size) override { contentSize_ = size; }
    void registerExtensions(std::span<const Feature* const> features) override;
    void setTable(const Table& table, const LevelInfo& level) override;
    void setAnimationEndCallback(std::function<void()> callback) override;
    void setGameStatus(GameStatus& status) override { gameStatus_ = &status; }
    void init() override;
    void addStateChange(StateChange change) override;
    void startAnimation() override;
    void setHintInfo(const std::optional<GameMove>& move) override;
    /// Wobbles the hint's pieces again and again until the next move, first after some idle seconds.
    void showHint() override;
    void setCombosInfo(std::vector<HighlightFigureInfo> figures) override { figuresInfo_ = std::move(figures); }
    void showCombos() override;
    void showBlockedCell(const ShowBlockedCellInfo& info) override;
    Point getTouchPoint(glm::vec2 position) const override;

    const std::optional<GameMove>& getHintInfo() const { return hintInfo_; }
    bool isAnimationRunning() const { return animationRunning_; }

    Algorithm& algorithm() const { return *algorithm_; }
    const Table& table() const { return *table_; }
    GameStatus& gameStatus() const { return *gameStatus_; }
    UTweenManager& tween() const;
    ShowCombos& combosHighlight() const { return *combosHighlight_; }

    // Geometry, from `init` on

    float cellSize() const { return static_cast<float>(cellSize_); }
    float fruitWidth() const { return static_cast<float>(fruitWidth_); }
    /// The board's own size.
    glm::vec2 contentSize() const { return {contentSize_.width, contentSize_.height}; }
    /// The board with the frame drawn in the cells around it, and a little room past the frame.
    glm::vec2 framedSize() const { return contentSize() + 2 * FRAME_CELLS * cellSize(); }
    Node& getZone(DrawZone zone) const;

    /// The centre of a cell, which may be fractional.
    glm::vec2 pointToPoint(glm::vec2 cell) const { return (cell + 0.5f) * cellSize(); }
    glm::vec2 pointToPoint(Point cell) const { return pointToPoint(cell.toVector()); }
    /// The centre of a cell on the screen.
    glm::vec2 tablePointToRealWorldSpace(glm::vec2 cell) const;
    /// The cell under a position of the screen; it may lie off the board.
    Point getCellAtWorldPosition(glm::vec2 world) const;
    /// The middle of the board, in cells.
    glm::vec2 getTableCenterPoint() const;

    // The sprites of pieces and layers

    /// Null, with a warning, for an id that is not stored.
    TableSprite* getTableSprite(int id) const;
    /// The sprite of the fruit that the rules now have in the cell, or null.
    TableSprite* getTableSpriteByPoint(Point point) const;
    void setTableSprite(int id, TableSprite* sprite) { store_.set(id, sprite); }
    /// The id is forgotten when the plan ends. Removing the sprite from the board is up to the caller.
    void releaseTableSprite(int id) { store_.release(id); }
    const TableSpriteStore& store() const { return store_; }
    FruitCell& getFruitCell(Point point) { return fruitCells_[point]; }

    // Making sprites

    /// A sprite that has neither size nor place yet.
    TableSprite& createSpriteOptimised(const FeatureSprite& look, DrawZone zone, int depth);
    /// The same, one cell large.
    TableSprite& createForTable(const FeatureSprite& look, int depth, DrawZone zone = DrawZone::FruitZone);
    /// A sprite of the fruit's width, placed on the cell and stored under the fruit's id.
    TableSprite& createFruitTexture(const FeatureSprite& look, Point point, const Fruit& fruit, int depth,
                                    DrawZone zone);
    /// The same from whichever plug-in knows the fruit; null if none does.
    TableSprite* createFruit(const Fruit& fruit, Point point, DrawZone zone = DrawZone::Default);
    /// The look of a layer record for a count, in its zone and at its depth; not yet placed.
    TableSprite& createSpriteByTemplate(const LayerTexture& layerTexture, int layers);

    // Placing sprites

    void placeAndRotateTextureOnTable(TableSprite& sprite, float width, int rotation, glm::vec2 cell) const;
    void placeTextureOnTableExtended(TableSprite& sprite, float width, glm::vec2 cell) const;
    /// Moves the sprite, multiplies its size and gives it the depth row of that place.
    void placeParticle(glm::vec2 position, TableSprite& sprite, float scale = 1) const;
    /// Plays a clip once over the board, `layerScale` cells large. Nothing for an invalid clip.
    void playSkeletalParticleAndRemove(const SkeletalClip& clip, glm::vec2 position, float layerScale = 1);
    /// Gives the sprite the row of its own place. Stored sprites get this every frame.
    void updateDepthRowId(TableSprite& sprite) const;
    void updateDepthRowId(TableSprite& sprite, float y) const;

    // What the plug-ins' providers answer

    std::string getDetonationSound(const Fruit& fruit) const;
    std::string getCreationSound(const Fruit& fruit) const;
    /// The absent clip if no plug-in has one.
    SkeletalClip getDetonationClip(const Fruit& fruit) const;
    std::optional<ScoreColor> getFruitColor(const Fruit& fruit) const;

    /// The assets of a feature, built once for all plug-ins. A missing or wrong template is logged once and gives
    /// an empty `T`, so that the feature plays on without its looks.
    template <class T>
    const T& getExtensionPrefab(std::string_view name) {
        return getExtensionNode(name).ensure<T>();
    }

    void startLevelShaking();
    /// Turns the sprite to each side for `durationSide` and back in `durationOriginal`; for ever if `times` is 0.
    void showShakingAnimationOfSomeFruits(TableSprite& sprite, float durationSide, float durationOriginal, int times);

protected:
    void onUpdate(float seconds) override;
    void onDestroy() override;

private:
    void addExtension(std::unique_ptr<BasicAnimationExtension> extension);
    Node& getExtensionNode(std::string_view name);
    void layOutZones();
    void fillCell(Point point);
    void showPortals();
    void planHint(int tag, float delay, float interval);

    Bound<Node> underZone_{this, "underZone"};
    Bound<Node> fruitZone_{this, "fruitZone"};
    Bound<Node> scoreZone_{this, "scoreZone"};

    Algorithm* algorithm_ = nullptr;
    const Table* table_ = nullptr;
    const std::vector<Portal>* portals_ = nullptr;
    GameStatus* gameStatus_ = nullptr;
    mutable UTweenManager* tween_ = nullptr;

    StateRouter stateRouter_;
    std::unique_ptr<TasksQueue> taskQueue_;
    bool animationRunning_ = false;

    Size contentSize_;
    int cellSize_ = 1;
    int fruitWidth_ = 1;
    TableSpriteStore store_;
    std::unordered_map<Point, FruitCell> fruitCells_;

    AnimationExtensions extensions_;
    std::map<std::string, Node*, std::less<>> activeExtensions_;
    std::vector<FruitSound> soundsDetonation_;
    std::vector<FruitSound> soundsCreation_;
    std::vector<FruitAnimation> animationsDetonation_;
    std::vector<FruitSpriteCreator> fruitSpriteCreators_;
    std::vector<GetFruitColor> fruitColors_;
    std::vector<LayerTextureCreator> layerTextureCreators_;
    std::vector<MultiLayerTextureCreator> multiLayerTextureCreators_;

    std::optional<GameMove> hintInfo_;
    /// Changing it ends the hint loop that is running.
    int hintTag_ = 0;
    std::vector<HighlightFigureInfo> figuresInfo_;
    std::unique_ptr<ShowCombos> combosHighlight_;
};

/// Lets templates use the board and its features' assets.
void registerPresentationClasses();

} // namespace zovav
