/*
 * Runs Dear ImGui and turns its output into triangles for the game's own draw list. Events wait in
 * `pending_` until `beginPass` feeds them to ImGui; the controls follow, and `endPass` copies the
 * result into `vertices_`, `indices_` and `parts_`, from which `draw` works without asking ImGui
 * again. Meanwhile the controls note their rectangles in `places_`, which `endPass` swaps into
 * `lastPlaces_`, so `placeOf` answers from the last finished pass. Control calls belong between
 * `beginPass` and `endPass`, with each begin or push matched by its end or pop.
 */
#include "devtools/ImmediateGui.h"

#include "platform/Environment.h"
#include "platform/Log.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Texture.h"

#include <cfloat>

#include <fmt/format.h>

#include <imgui.h>
#include <imgui_stdlib.h>

namespace zovav {

namespace {

/// The size at which the font is rasterised; passes scale it to their text size.
constexpr float kFontPixels = 32;

// Scales the colour channels by alpha. Adding 127 before the division rounds to the nearest value:
// 200 at alpha 127 gives 25527 / 255 = 100, where plain division would give 99.
Rgba premultipliedOf(ImU32 color) {
    const auto channel = [color](int shift) { return static_cast<unsigned>((color >> shift) & 0xff); };
    const unsigned alpha = channel(IM_COL32_A_SHIFT);
    const auto times = [alpha](unsigned value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {times(channel(IM_COL32_R_SHIFT)), times(channel(IM_COL32_G_SHIFT)), times(channel(IM_COL32_B_SHIFT)),
            static_cast<std::uint8_t>(alpha)};
}

ImVec2 vec(glm::vec2 v) {
    return {v.x, v.y};
}

// ImGui shows only what stands before `##` but takes the whole string as the identity, so two
// windows of the same title stay apart, and an empty title shows nothing.
std::string windowName(std::string_view title, std::string_view id) {
    return fmt::format("{}##{}", title, id);
}

} // namespace

struct ImmediateGui::Context {
    ImGuiContext* imgui = nullptr;
};

ImmediateGui::ImmediateGui() : context_(std::make_unique<Context>()) {
    context_->imgui = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from writing its settings to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The position in this list becomes the index into `KeysDown`, so Enter is 1. `applyInput`
    // uses the numeric value of `key->key` as that index, so the order here must match that
    // enumeration.
    const int keys[] = {ImGuiKey_Escape,    ImGuiKey_Enter,      ImGuiKey_Backspace, ImGuiKey_Delete,
                        ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_Home,      ImGuiKey_End};
    for (int key = 0; key < static_cast<int>(std::size(keys)); ++key) {
        io.KeyMap[keys[key]] = key;
    }
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = 4;
    style.ScrollbarSize = 24;
    // The game shows through the window, but a button must stand out from whatever lies beneath it.
    style.Colors[ImGuiCol_Button].w = 0.9f;
    style.Colors[ImGuiCol_WindowBg].w = 0.9f;

    const std::string file = (environment().resourceDir / "fonts" / "main.ttf").string();
    if (io.Fonts->AddFontFromFileTTF(file.c_str(), kFontPixels) == nullptr) {
        Log::warning("The debug panel draws in its built-in font: {} cannot be read", file);
        io.Fonts->AddFontDefault();
        // `beginPass` divides by this size. A text size of 26 needs a scale of 2 with the built-in
        // font, but 26 / 32 = 0.8125 with the one from the file.
        fontSize_ = 13;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The pixels belong to ImGui's atlas and go away with `ClearTexData`, so they are copied out
    // first.
    Image image({width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            image.at(x, y) = {pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    // Matches the vertex colours, which `premultipliedOf` treats the same way.
    image.premultiply();
    font_ = std::make_unique<Texture>(std::move(image));
    // ImGui keeps this bare pointer and returns it with its draw commands, where `endPass` casts
    // it back to a `Texture`. `font_` must therefore outlive the parts that refer to it.
    io.Fonts->SetTexID(font_.get());
    io.Fonts->ClearTexData();
}

ImmediateGui::~ImmediateGui() {
    ImGui::DestroyContext(context_->imgui);
}

void ImmediateGui::feed(const InputEvent& event) {
    pending_.push_back(event);
}

void ImmediateGui::applyInput() {
    ImGuiIO& io = ImGui::GetIO();
    // A key event brings no release, so a key counts as held for one pass and is let go at the
    // start of the next.
    for (int key : keysToRelease_) {
        io.KeysDown[key] = false;
    }
    keysToRelease_.clear();
    io.MouseWheel = 0;
    // One press or release a pass, so that a tap within one frame still reaches the button.
    bool buttonChanged = false;
    while (!pending_.empty()) {
        const InputEvent& event = pending_.front();
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            // A move keeps the button as it was; any phase other than Down and Move lets it go.
            const bool down = pointer->phase == PointerInput::Phase::Down ||
                              (pointer->phase == PointerInput::Phase::Move && io.MouseDown[0]);
            if (down != io.MouseDown[0]) {
                if (buttonChanged) {
                    // The event stays at the front with the rest behind it, so order is kept: a
                    // queued Down, Up, Down takes three passes.
                    break;
                }
                buttonChanged = true;
            }
            io.MousePos = vec(pointer->pixel);
            io.MouseDown[0] = down;
        } else if (const auto* turn = std::get_if<WheelInput>(&event)) {
            io.MousePos = vec(turn->pixel);
            io.MouseWheel += turn->notches.y;
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            const int index = static_cast<int>(key->key);
            io.KeysDown[index] = true;
            keysToRelease_.push_back(index);
        } else if (const auto* typed = std::get_if<TypedInput>(&event)) {
            io.AddInputCharactersUTF8(typed->text.c_str());
        }
        // Popped only now, because `event` refers to the front of the queue.
        pending_.pop_front();
    }
}

void ImmediateGui::beginPass(glm::ivec2 pixelSize, float seconds, float textSize) {
    ImGui::SetCurrentContext(context_->imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(pixelSize.x), static_cast<float>(pixelSize.y));
    // ImGui requires a time step above zero, which two passes at the same instant would not give.
    io.DeltaTime = std::max(seconds, 1e-4f);
    io.FontGlobalScale = textSize / fontSize_;
    textSize_ = textSize;
    // Has to come before `NewFrame`, which works out clicks and key presses from these fields.
    applyInput();
    places_.clear();
    ImGui::NewFrame();
}

void ImmediateGui::endPass() {
    ImGui::Render();
    lastPlaces_.swap(places_);
    vertices_.clear();
    indices_.clear();
    parts_.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        // Each ImGui list counts its vertices from 0, while `vertices_` joins the lists. With 100
        // vertices already stored and no offset in the command, index 3 becomes 103.
        const auto base = static_cast<int>(vertices_.size());
        for (const ImDrawVert& vertex : commands.VtxBuffer) {
            vertices_.push_back(
                {{vertex.pos.x, vertex.pos.y}, premultipliedOf(vertex.col), {vertex.uv.x, vertex.uv.y}});
        }
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A command with a callback carries no triangles to copy.
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            Part part;
            part.clip = {{command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}};
            part.texture = static_cast<Texture*>(command.GetTexID());
            part.firstIndex = static_cast<unsigned>(indices_.size());
            part.count = command.ElemCount;
            for (unsigned index = 0; index < command.ElemCount; ++index) {
                indices_.push_back(base + static_cast<int>(command.VtxOffset) +
                                   commands.IdxBuffer[static_cast<int>(command.IdxOffset + index)]);
            }
            parts_.push_back(part);
        }
    }
}

void ImmediateGui::draw(DrawList& list) const {
    if (parts_.empty()) {
        return;
    }
    const Viewport& viewport = list.viewport();
    // The conversion works on a copy, so the stored pass stays in pixels and can be drawn again,
    // even with another viewport.
    std::vector<Vertex> placed = vertices_;
    for (Vertex& vertex : placed) {
        vertex.position = viewport.toUnits(vertex.position);
    }
    for (const Part& part : parts_) {
        const glm::vec2 topLeft = viewport.toUnits(part.clip.min);
        const glm::vec2 bottomRight = viewport.toUnits(part.clip.max);
        // Pixels grow downwards and units upwards, so the bottom edge supplies the lower y of the
        // clip.
        list.pushClip({{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}});
        list.addTriangles(part.texture, placed, {indices_.data() + part.firstIndex, part.count});
        list.popClip();
    }
}

void ImmediateGui::beginWindow(std::string_view title, int id, const Rect& area, bool onTop) {
    ImGui::SetNextWindowPos(vec(area.min));
    ImGui::SetNextWindowSize(vec(area.size()));
    if (onTop) {
        ImGui::SetNextWindowFocus();
    }
    ImGui::Begin(windowName(title, std::to_string(id)).c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
}

void ImmediateGui::beginBareWindow(std::string_view id, const Rect& area, bool takesInput) {
    ImGui::SetNextWindowPos(vec(area.min));
    ImGui::SetNextWindowSize(vec(area.size()));
    // `Begin` reads the padding, so it is pushed before and popped right after, which leaves the
    // windows that follow with their own.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(windowName("", id).c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings |
                     // One that comes and goes must not take the focus, which would drop a press under way.
                     (takesInput ? 0 : ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing));
    ImGui::PopStyleVar();
}

void ImmediateGui::endWindow() {
    ImGui::End();
}

void ImmediateGui::beginScroll(glm::vec2 size, float& scrollY) {
    ImGui::BeginChild("scroll", vec(size), false);
    // A drag that began on a control keeps that control active and so does not scroll. Otherwise
    // the content follows the pointer: 10 pixels down lowers the scroll position by 10.
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left) && !ImGui::IsAnyItemActive()) {
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    }
    // Output only. ImGui applies `SetScrollY` later, so a drag shows in this value from the next
    // pass on.
    scrollY = ImGui::GetScrollY();
}

void ImmediateGui::endScroll() {
    ImGui::EndChild();
}

void ImmediateGui::beginRow() {
    ImGui::BeginGroup();
    ++rowDepth_;
}

void ImmediateGui::endRow() {
    ImGui::EndGroup();
    --rowDepth_;
}

void ImmediateGui::sameLine() {
    ImGui::SameLine();
}

void ImmediateGui::pushId(int id) {
    ImGui::PushID(id);
}

void ImmediateGui::popId() {
    ImGui::PopID();
}

void ImmediateGui::space(float height) {
    ImGui::Dummy(ImVec2(1, height));
}

void ImmediateGui::remember(std::string_view label) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // Keyed by the visible text: `Buy##3` is stored as `Buy`, and a label without the mark is kept
    // whole, as `substr` accepts `npos`. A later control of the same text replaces the earlier
    // one.
    places_.insert_or_assign(std::string(label.substr(0, label.find("##"))), Rect{{min.x, min.y}, {max.x, max.y}});
}

bool ImmediateGui::button(std::string_view label, glm::vec2 size) {
    const std::string text(label);
    // ImGui measures a negative width back from the right edge, so the smallest one reaches the
    // edge itself.
    const bool pressed = ImGui::Button(text.c_str(), ImVec2(size.x < 0 ? -FLT_MIN : size.x, size.y));
    remember(label);
    return pressed;
}

void ImmediateGui::label(std::string_view text, float scale, Color color) {
    ImGui::SetWindowFontScale(scale);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
    // Passing the end means the view needs no terminating zero, and a percent sign is printed as
    // it stands.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    // The scale stays with the window, so later controls would inherit it without this.
    ImGui::SetWindowFontScale(1);
    remember(text);
}

bool ImmediateGui::textField(std::string_view id, std::string& text, float width) {
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(windowName("", id).c_str(), &text);
    // Stored under the plain `id`, without the `##` that hides it on screen.
    remember(id);
    return changed;
}

bool ImmediateGui::textArea(std::string_view id, std::string& text) {
    const bool changed = ImGui::InputTextMultiline(windowName("", id).c_str(), &text);
    remember(id);
    return changed;
}

std::optional<Rect> ImmediateGui::placeOf(std::string_view label) const {
    const auto found = lastPlaces_.find(label);
    return found == lastPlaces_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zovav
