/*
 * Turns template names into trees of nodes. Factories are registered by class name, the XML is
 * read on first use, and build expands a template and has TemplateBuilder fill a fresh root from
 * it. Standard exceptions stop in build, which logs them and returns null, so callers need only
 * check the pointer.
 */
#include "stage/templates/Templates.h"

#include "framework/loading/UnreadableResources.h"
#include "platform/Environment.h"
#include "platform/Log.h"
#include "stage/TypeName.h"
#include "stage/WorldCamera.h"
#include "stage/templates/TemplateBuilder.h"
#include "stage/templates/TemplateLibrary.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ColorWidget.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Layouts.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "stage/widgets/TextInput.h"

namespace zovav {

namespace {

template <class T>
void registerWidget(Templates& templates, std::string tag) {
    // Both names lead to the same factory function, so a template may use the short tag or the C++
    // type name.
    templates.registerClass<T>(std::move(tag));
    templates.registerClass<T>(typeName(typeid(T)));
}

} // namespace

Templates::Templates() {
    registerWidget<SpriteWidget>(*this, "sprite");
    registerWidget<ColorWidget>(*this, "color");
    registerWidget<Label>(*this, "label");
    registerWidget<Collider>(*this, "collider");
    registerWidget<Button>(*this, "button");
    registerWidget<Toggle>(*this, "toggle");
    registerWidget<ProgressBar>(*this, "progress");
    registerWidget<TextInput>(*this, "input");
    registerWidget<Grid>(*this, "grid");
    registerWidget<ScrollView>(*this, "scroll");
    registerWidget<Panel>(*this, "panel");
    registerWidget<Mask>(*this, "mask");
    registerWidget<WorldCamera>(*this, "camera");
    // One class serves both tags, so each lambda passes its own direction, and no entry is made
    // under the type name.
    registerClass("row", [] { return std::make_unique<Stack>(Stack::Direction::Row); });
    registerClass("column", [] { return std::make_unique<Stack>(Stack::Direction::Column); });
}

Templates::~Templates() = default;

void Templates::registerClass(std::string name, Factory factory) {
    classes_.insert_or_assign(std::move(name), std::move(factory));
}

void Templates::registerAttribute(std::string attribute, std::string className) {
    // The class is not looked up here, so the attribute may be registered before it. Registering
    // an attribute again redirects it.
    attributeClasses_.insert_or_assign(std::move(attribute), std::move(className));
}

Node* Templates::instantiate(std::string_view name, Node& parent) {
    std::unique_ptr<Node> root = build(name);
    // The parent is touched only once the whole tree is built, so a failure leaves it as it was.
    return root ? &parent.addChild(std::move(root)) : nullptr;
}

std::unique_ptr<Node> Templates::build(std::string_view name) {
    try {
        const TemplateElement* element = library().expanded(std::string(name));
        if (!element) {
            Log::error("No template \"{}\"", name);
            return nullptr;
        }
        auto root = std::make_unique<Node>(std::string(name));
        // If this throws, the half-built tree goes with root, and nothing of it reaches the
        // caller.
        TemplateBuilder(*this).build(*element, *root);
        return root;
    } catch (const std::exception& error) {
        Log::error("Can't build template \"{}\": {}", name, error.what());
        return nullptr;
    }
}

bool Templates::exists(std::string_view name) {
    // Looks at the template as written, so true is no promise that build succeeds: expanding it
    // can still fail.
    return library().findTemplate(name) != nullptr;
}

std::vector<std::string> Templates::names() {
    return library().names();
}

void Templates::define(const std::string& name, std::string_view xml) {
    // The call to library() reads the folder first, so a definition replaces the folder's template
    // of that name and not the other way round.
    guarded([&] { library().add(name, xml, name + ".xml"); });
}

TemplateLibrary& Templates::library() {
    if (!library_) {
        // Set before the folder is read and kept whatever errors come back, so each is reported
        // once and later calls don't read again.
        library_ = std::make_unique<TemplateLibrary>();
        for (const std::string& error : library_->addFolder(environment().resourceDir / "screens", "content/screens")) {
            Log::error("{}", error);
            UnreadableResources::reportDamaged("screens", error);
        }
    }
    return *library_;
}

void Templates::reportMissingClass(const Node& root, const std::type_info& type) {
    // By now the build has succeeded, but the tree was never attached; create drops it on
    // returning.
    Log::error("{}: the template's root has no {}", root.source(), typeName(type));
}

} // namespace zovav
