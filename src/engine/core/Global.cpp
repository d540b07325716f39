#include "engine/core/Global.h"

namespace engine {
namespace {

GlobalBase* newest = nullptr;

}  // namespace

void GlobalBase::Enlist() {
    _older = newest;
    newest = this;
}

void GlobalBase::ResetAll() {
    // A value's destructor may use another global, which then comes back at the head of the list.
    while (newest != nullptr) {
        GlobalBase* global = newest;
        newest = global->_older;
        global->Reset();
    }
}

}  // namespace engine
