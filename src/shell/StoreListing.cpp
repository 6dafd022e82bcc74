/*
 * Keeps one address for the process, built on first use; references handed out earlier see a later
 * change.
 */
#include "shell/StoreListing.h"

namespace shell {
namespace {
std::string& address() {
    static std::string value =
        "https://play.google.com/store/apps/details?id=studio.scoop.frozendesserts";
    return value;
}
}  // namespace

const std::string& storeListing() {
    return address();
}
void setStoreListing(std::string a) {
    address() = std::move(a);
}

}  // namespace shell
