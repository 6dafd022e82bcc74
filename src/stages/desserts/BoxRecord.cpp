/*
 * Keeps one process-wide record that a recorder component refills: start clears what an earlier
 * box left, and update only turns flags on, so a print hidden again later still counts.
 */
#include "stages/desserts/BoxRecord.h"

#include "engine/Image.h"
#include "engine/ProcessReset.h"

namespace {

// Built on first use, so it exists whenever the reset hook or a component asks for it.
BoxRecord& theRecord() {
    static BoxRecord record;
    return record;
}

const rt::ProcessReset kBoxRecordReset{&BoxRecord::ResetClassState};

}  // namespace

BoxRecord& BoxRecord::made() {
    return theRecord();
}

void BoxRecord::ResetClassState() {
    theRecord() = BoxRecord{};
}

void BoxRecorder::start() {
    BoxRecord& r = BoxRecord::made();
    r = BoxRecord{};
    r.recorded = true;
}

void BoxRecorder::update() {
    BoxRecord& r = BoxRecord::made();
    for (int i = 0; i < BoxRecord::kFlavours; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (const rt::GameObject* f = filling[at].get())
            if (const auto* image = f->getComponent<rt::Image>(); image && image->fillAmount() > 0)
                r.poured[at] = true;
        if (const rt::GameObject* p = print[at].get(); p && p->activeInHierarchy())
            r.stamped[at] = true;
    }
}
