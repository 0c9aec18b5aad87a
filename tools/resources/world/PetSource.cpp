/*
 * Turns the pets' XML files into the JSON book that the game loads. Reading fills plain structs
 * and throws at the first malformed element, while checking goes through all pets and gathers the
 * faults in a list. Only when that list is empty are the structs converted to the game's records,
 * turned into text, read back for comparison and handed to the build as an output.
 */
#include "world/PetSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <pugixml.hpp>

#include "Build.h"
#include "world/SourceReader.h"

namespace zovav {
namespace {

// Prefix of the pets' pictures among the sprite names. The XML leaves it out, so the checks add it
// before each lookup.
constexpr std::string_view kFolder = "heroes/";

std::string_view nameOf(ModificationType type) {
    return type == ModificationType::Skin ? "skin" : "cloth";
}

class Reader : public SourceReader {
public:
    using SourceReader::SourceReader;

    // A missing or empty attribute gives 0, so callers cannot tell it from a written 0. The whole
    // value must be digits, with a minus sign allowed: "12a" fails because parsing stops before
    // the end, and a number too large for int fails as well. Whether an id or a price is in range
    // is left to checkModification.
    int number(pugi::xml_node element, const char* name) const {
        const std::string_view value = element.attribute(name).value();
        int result = 0;
        if (value.empty()) {
            return 0;
        }
        const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), result);
        if (fault != std::errc() || end != value.data() + value.size()) {
            throw error(element, fmt::format("{}=\"{}\" is not a whole number", name, value));
        }
        return result;
    }

    // A missing or empty attribute means no. Other spellings, such as "true", are errors rather
    // than a silent no.
    bool flag(pugi::xml_node element, const char* name) const {
        const std::string_view value = element.attribute(name).value();
        if (value.empty() || value == "no") {
            return false;
        }
        if (value != "yes") {
            throw error(element, fmt::format("{}=\"{}\" is neither yes nor no", name, value));
        }
        return true;
    }
};

// Expects a <skin> or <cloth> element, which readPetFile makes sure of; any name but "skin" would
// be taken for a cloth. `puppet` serves only to build the default icon name.
Modification readModification(const Reader& reader, pugi::xml_node element, const std::string& puppet) {
    reader.expect(element, {"id", "look", "name", "coins", "video", "default", "hidden", "day", "icon"});
    Modification modification;
    modification.place = reader.place(element);
    modification.modificationType =
        std::string_view(element.name()) == "skin" ? ModificationType::Skin : ModificationType::Cloth;
    modification.id = reader.number(element, "id");
    modification.modificationTexture = element.attribute("look").value();
    if (modification.modificationTexture.empty()) {
        throw reader.error(element, fmt::format("<{}> needs look", element.name()));
    }
    // Without a name of its own the modification is called after its look, so the look has to be
    // read first.
    modification.modificationName = element.attribute("name").as_string(modification.modificationTexture.c_str());
    modification.price = reader.number(element, "coins");
    modification.isFree = reader.flag(element, "video");
    modification.isDefault = reader.flag(element, "default");
    modification.isHidden = reader.flag(element, "hidden");
    modification.dayToOpen = reader.number(element, "day");
    // For the puppet "cat" and the look "red", a skin gets "cat-red-icon" and a cloth
    // "cloth-red-icon". Pets with a cloth of the same look therefore share its icon, while a
    // skin's icon belongs to one puppet.
    const std::string icon = modification.modificationType == ModificationType::Skin
                                 ? fmt::format("{}-{}-icon", puppet, modification.modificationTexture)
                                 : fmt::format("cloth-{}-icon", modification.modificationTexture);
    modification.modificationIcon = element.attribute("icon").as_string(icon.c_str());
    return modification;
}

// Appends to `pets`, so that several files add up to one list and the checks can find duplicates
// across them.
void readPetFile(const Path& file, AuthoredPets& pets) {
    const Reader reader(file);
    const pugi::xml_node root = reader.root();
    if (std::string_view(root.name()) != "pets") {
        throw reader.error(root, "the root element must be <pets>");
    }
    for (const pugi::xml_node element : root.children()) {
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(element.name()) != "pet") {
            throw reader.error(element, fmt::format("<pets> holds <pet>, not <{}>", element.name()));
        }
        reader.expect(element, {"id", "hero", "puppet", "day", "task"});
        // The reference stays valid because no other pet is added until this one is complete.
        Animal& pet = pets.animals.emplace_back();
        pet.place = reader.place(element);
        pet.animalId = reader.number(element, "id");
        pet.animalName = element.attribute("hero").value();
        pet.puppet = element.attribute("puppet").value();
        // Checked before the children are read, since their default icons are built from the
        // puppet's name.
        if (pet.animalName.empty() || pet.puppet.empty()) {
            throw reader.error(element, "<pet> needs hero and puppet");
        }
        pet.dayToOpen = reader.number(element, "day");
        pet.taskToOpen = reader.number(element, "task");
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const std::string_view kind = child.name();
            if (kind != "skin" && kind != "cloth") {
                throw reader.error(child, fmt::format("<pet> holds <skin> and <cloth>, not <{}>", kind));
            }
            pet.modifications.push_back(readModification(reader, child, pet.puppet));
        }
    }
}

SourceError faultAt(const SourcePlace& place, const std::string& message) {
    return {place.file, place.line, message};
}

// Faults do not end the check, so one modification may add several errors. Without a world it
// stops before the lookups of pictures.
void checkModification(const Animal& pet, Modification& modification, const PetWorld* world,
                       std::vector<SourceError>& errors) {
    const auto fail = [&](const std::string& message) {
        modification.hasError = true;
        errors.push_back(faultAt(modification.place, message));
    };
    const std::string_view kind = nameOf(modification.modificationType);
    if (modification.id <= 0) {
        fail(fmt::format("the {} '{}' needs an id above 0", kind, modification.modificationName));
    }
    // Counts the ways of getting it without coins. Default and video together make 2, which is
    // refused; video with coins="50" is refused for its price; with none of the three, a price
    // above 0 is required.
    const int ways = int{modification.isDefault} + int{modification.isFree} + int{modification.isHidden};
    if (ways > 1) {
        fail(fmt::format("{} {} is only one of default, video and hidden", kind, modification.id));
    } else if (ways == 1 && modification.price != 0) {
        // The book drops the price of these, so it would be a price that nobody pays.
        fail(fmt::format("{} {} costs no coins: it is default, for a video or hidden", kind, modification.id));
    } else if (ways == 0 && modification.price <= 0) {
        fail(fmt::format("{} {} needs its price in coins, or video=\"yes\"", kind, modification.id));
    }
    // A modification for a video may still wait for a day, as may one that costs coins.
    if (modification.dayToOpen != 0 && (modification.isDefault || modification.isHidden)) {
        fail(fmt::format("{} {} is there from the start: it has no day", kind, modification.id));
    }
    if (!world) {
        return;
    }
    // For the puppet "cat", the skin "red" needs "heroes/cat-red-body" and the cloth "hat" needs
    // "heroes/cat-cloth-hat". Unlike its icon, a cloth's picture is needed for every puppet that
    // wears it.
    const std::string look = modification.modificationType == ModificationType::Skin
                                 ? fmt::format("{}{}-{}-body", kFolder, pet.puppet, modification.modificationTexture)
                                 : fmt::format("{}{}-cloth-{}", kFolder, pet.puppet, modification.modificationTexture);
    if (!world->sprites.contains(look)) {
        fail(fmt::format("{} has no {} '{}': the sprite {} is missing", pet.animalName, kind,
                         modification.modificationTexture, look));
    }
    if (!world->sprites.contains(std::string(kFolder) + modification.modificationIcon)) {
        fail(fmt::format("the icon {}{} of {} {} is missing", kFolder, modification.modificationIcon, kind,
                         modification.id));
    }
}

} // namespace

// The place in the source and the error mark serve only the checks and are not copied into the
// record.
SerModification Modification::toRecord() const {
    SerModification record;
    record.modificationType = modificationType;
    record.modificationName = modificationName;
    record.id = id;
    record.price = price;
    record.dayToOpen = dayToOpen;
    record.isDefault = isDefault;
    record.isFree = isFree;
    record.isHidden = isHidden;
    record.modificationIcon = modificationIcon;
    record.modificationTexture = modificationTexture;
    return record;
}

// The pointers lead into `modifications` and hold only until that vector changes or the pet is
// gone. A type without a default has no entry; if there were two defaults, the later one would
// win.
std::map<ModificationType, const Modification*> Animal::currentModification() const {
    std::map<ModificationType, const Modification*> worn;
    for (const Modification& modification : modifications) {
        if (modification.isDefault) {
            worn[modification.modificationType] = &modification;
        }
    }
    return worn;
}

// The puppet's name stays behind with the source place: it is needed only to find pictures.
SerAnimal Animal::toRecord() const {
    SerAnimal record;
    record.animalName = animalName;
    record.id = animalId;
    record.dayToOpen = dayToOpen;
    record.taskToOpen = taskToOpen;
    std::vector<SerModification> list;
    for (const Modification& modification : modifications) {
        list.push_back(modification.toRecord());
    }
    record.setModifications(std::move(list));
    return record;
}

SerAllAnimals AuthoredPets::toRecord() const {
    SerAllAnimals record;
    JSONArray list;
    for (const Animal& pet : animals) {
        list.Add(pet.toRecord().toJSON());
    }
    // Read back, so that the book's indexes are built as the game builds them.
    record.fromJSON(JSONObject().set("a", list));
    return record;
}

AuthoredPets readPetSources(const Path& folder) {
    AuthoredPets pets;
    for (const Path& file : listFiles(folder, ".xml")) {
        readPetFile(file, pets);
    }
    return pets;
}

std::vector<SourceError> checkPets(AuthoredPets& pets, const PetWorld* world) {
    std::vector<SourceError> errors;
    std::set<int> ids;
    std::set<std::string> heroes;
    for (Animal& pet : pets.animals) {
        // An id of 0, which is also what a missing attribute gives, is refused before it reaches
        // the set. Of two pets with the same id, the later one is reported.
        if (pet.animalId <= 0 || !ids.insert(pet.animalId).second) {
            errors.push_back(faultAt(pet.place, fmt::format("{} needs an id above 0 that no other pet has (not {})",
                                                            pet.animalName, pet.animalId)));
        }
        if (!heroes.insert(pet.animalName).second) {
            errors.push_back(faultAt(pet.place, fmt::format("{} is written twice", pet.animalName)));
        }
        // A task number needs a day beside it: task 3 with day 0 is a fault, while a day without a
        // task is allowed.
        if (pet.taskToOpen != 0 && pet.dayToOpen <= 0) {
            errors.push_back(faultAt(pet.place, fmt::format("a task opens {} only with a day", pet.animalName)));
        }
        if (world && !world->templates.contains("hero-" + pet.animalName)) {
            errors.push_back(faultAt(pet.place, fmt::format("{} has no hero on the map: hero-{} is missing",
                                                            pet.animalName, pet.animalName)));
        }
        // Ids are unique within one pet, across its skins and cloths together; another pet may use
        // the same numbers.
        std::set<int> modificationIds;
        std::map<ModificationType, int> defaults;
        for (Modification& modification : pet.modifications) {
            if (!modificationIds.insert(modification.id).second) {
                modification.hasError = true;
                errors.push_back(
                    faultAt(modification.place, fmt::format("{} has two of id {}", pet.animalName, modification.id)));
            }
            // The counter starts at 0 for each type, so the first default passes and every further
            // one is reported.
            if (modification.isDefault && ++defaults[modification.modificationType] > 1) {
                modification.hasError = true;
                errors.push_back(faultAt(modification.place, fmt::format("{} has a second default {}", pet.animalName,
                                                                         nameOf(modification.modificationType))));
            }
            checkModification(pet, modification, world, errors);
        }
        // A cloth may be left out, but the pet has to wear some skin from the start.
        if (!defaults.contains(ModificationType::Skin)) {
            errors.push_back(faultAt(pet.place, fmt::format("{} needs a default skin", pet.animalName)));
        }
    }
    return errors;
}

// A project without the pets folder gets no book, and that is no error.
void buildPets(Build& build) {
    const Path folder = build.contentDir() / "pets";
    if (!std::filesystem::exists(folder)) {
        return;
    }
    AuthoredPets pets = readPetSources(folder);
    // Only references to the build's name sets are held, so the steps that fill them must come
    // first; otherwise the looks, icons and heroes would be reported as missing.
    const PetWorld world{build.names["sprite"], build.names["template"]};
    const std::vector<SourceError> errors = checkPets(pets, &world);
    for (const SourceError& error : errors) {
        build.report(error);
    }
    // A single fault holds back the whole book, so no output is registered here.
    if (!errors.empty()) {
        return;
    }
    // The output's function below shares ownership of the text, which therefore outlives this call
    // if need be.
    auto text = std::make_shared<std::string>(pets.toRecord().toJSON().ToString());
    SerAllAnimals back;
    back.fromJSON(JSONObject(*text));
    // Reading the text into a fresh record and writing it again must give the same characters. A
    // field that is written but not read back would show up here.
    if (back.toJSON().ToString() != *text) {
        throw SourceError(folder, 1, "the pets' book does not read back as it was written");
    }
    std::vector<Path> inputs = build.toolSources("world/Pet");
    // The record's code shapes the text as well, so its source counts as an input beside the XML
    // files, provided that it exists.
    if (const Path rules = build.projectDir() / "src/world/tasks/pets/SerAllAnimals.cpp";
        std::filesystem::exists(rules)) {
        inputs.push_back(rules);
    }
    std::ranges::copy(listFiles(folder, ".xml"), std::back_inserter(inputs));
    build.run({{SerAllAnimals::kResource, inputs,
                [text](Outputs& outputs) { outputs.write(std::string(SerAllAnimals::kResource) + ".json", *text); }}});
}

} // namespace zovav
