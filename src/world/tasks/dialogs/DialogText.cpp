// Apart from the records, which the content tool compiles without the translations.
#include "framework/text/Translation.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

namespace zovav {

std::string SerDialogPhrase::getTranslatedText() const {
    const std::string& key = text ? *text : std::string();
    return isTranslated ? key : Translation::_(key);
}

} // namespace zovav
