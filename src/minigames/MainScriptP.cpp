#include "minigames/MainScriptP.h"

#include "engine/ProcessReset.h"

namespace {
const rt::ProcessReset kMainScriptPReset{&MainScriptP::ResetClassState};

using Do = FlowDo;
// A field with the name its log lines use.
#define FIELD(f)                           \
    FlowField<MainScriptP> {               \
        &MainScriptP::f, "MainScriptP." #f \
    }

const KitchenFlowTable<MainScriptP> kBoiling{
    .next = FIELD(next),
    .logsStepOnResume = false,
    .resumesOnlyIfShown = FIELD(OnBM),
    .onResume = {{Do::Hide, FIELD(OnBM)}, {Do::Show, FIELD(IsOnBM)}, {Do::Hide, FIELD(next)}},
    // Step k leaves panel k shown (step 3 changes the scene, and the dish panel opens it).
    .panels = {FIELD(BoilMeet), FIELD(SauseMixture), FIELD(BoilHarminary), FIELD(MakePozole),
               FIELD(Decorate), FIELD(SelectionOfbowl)},
    // The first burner stays lit only for the dish, as it was; the second pot is cold on its
    // own panel: its knob lights it.
    .afterPanel = {{},
                   {{Do::Hide, FIELD(IsOnBM)}},
                   {{Do::Hide, FIELD(IsOnBM)}, {Do::Show, FIELD(OnBH)}},
                   {},
                   {{Do::Hide, FIELD(IsOnBM)}},
                   {{Do::Hide, FIELD(IsOnBM)}, {Do::Show, FIELD(grid)}}},
    .pressStopsBoard = true,
    .steps =
        {
            {{Do::Ready},
             {Do::Hide, FIELD(IsOnBM)},
             {Do::Hide, FIELD(BoilMeet)},
             {Do::Show, FIELD(SauseMixture)}},
            {{Do::Show, FIELD(OnBH)},
             {Do::Ready},
             {Do::Hide, FIELD(SauseMixture)},
             {Do::Show, FIELD(BoilHarminary)}},
            // On to the flow's own second scene; the step reached stays 3 across the load.
            {{Do::Load, {}, scene::Boiling2}},
            {{Do::Hide, FIELD(IsOnBH)},
             {Do::Hide, FIELD(IsOnBM)},
             {Do::Ready},
             {Do::Hide, FIELD(MakePozole)},
             {Do::Show, FIELD(Decorate)}},
            {{Do::Hide, FIELD(next)},
             {Do::Hide, FIELD(Decorate)},
             {Do::Pressable},
             {Do::Show, FIELD(grid)},
             {Do::Show, FIELD(SelectionOfbowl)}},
            {{Do::Finish}},
        },
    .burners = {{.off = FIELD(OnBM),
                 .fire = FIELD(Fire),
                 .on = FIELD(IsOnBM),
                 .smoke = FIELD(Smoke),
                 .warm = {{Do::EnableCollider, FIELD(waterBM)}}},
                {.off = FIELD(OnBH),
                 .fire = FIELD(FireBH),
                 .on = FIELD(IsOnBH),
                 .smoke = FIELD(SmokeBH),
                 .warm = {{Do::EnableCollider, FIELD(waterBH)}}}},
};
#undef FIELD
}  // namespace

const KitchenFlowTable<MainScriptP>& MainScriptP::flowTable() {
    return kBoiling;
}
