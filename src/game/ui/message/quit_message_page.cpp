#include "game/ui/message/quit_message_page.h"

namespace ember {
namespace {

const ComponentClass<QuitMessagePage> kClass;

}  // namespace
}  // namespace ember
