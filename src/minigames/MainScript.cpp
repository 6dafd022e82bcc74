#include "minigames/MainScript.h"

#include "engine/ProcessReset.h"

namespace {
const rt::ProcessReset kMainScriptReset{&MainScript::ResetClassState};

using Do = FlowDo;
// A field with the name its log lines use.
#define FIELD(f)                         \
    FlowField<MainScript> {              \
        &MainScript::f, "MainScript." #f \
    }

// Every panel step's Ready hides next and makes its button pressable again: the step's own
// play shows it once its task is done.
const KitchenFlowTable<MainScript> kStove{
    .next = FIELD(next),
    .logsStepOnResume = true,
    .resumesOnlyIfShown = {},
    .onResume = {{Do::Hide, FIELD(next)}, {Do::Hide, FIELD(IsOn)}, {Do::Hide, FIELD(OnM)}},
    // Step k leaves panel k shown (step 5 changes the scene, and the salad panel opens it).
    .panels = {FIELD(DoughMaking), FIELD(DoughFlatten), FIELD(DoughFrying), FIELD(DoughShape),
               FIELD(MeetMixer), FIELD(SaladMixer), FIELD(MakerSause), FIELD(TacoPreparation),
               FIELD(TabToEat)},
    .afterPanel = {{},
                   {},
                   // the stove is cold again: its knob lights it
                   {{Do::Show, FIELD(OnF)}, {Do::Show, FIELD(OnM)}},
                   {},
                   {},
                   {},
                   {},
                   {},
                   {{Do::Show, FIELD(canlay)}}},
    .pressStopsBoard = false,
    .steps =
        {
            {{Do::Ready}, {Do::Hide, FIELD(DoughMaking)}, {Do::Show, FIELD(DoughFlatten)}},
            {{Do::Ready},
             {Do::Hide, FIELD(DoughFlatten)},
             {Do::Show, FIELD(OnF)},
             {Do::Show, FIELD(DoughFrying)}},
            {{Do::Hide, FIELD(OnF)},
             {Do::Pressable},
             {Do::Hide, FIELD(IsOn)},
             {Do::Hide, FIELD(next)},
             {Do::Hide, FIELD(DoughFrying)},
             {Do::Show, FIELD(DoughShape)}},
            {{Do::Hide, FIELD(IsOn)},
             {Do::Pressable},
             {Do::Show, FIELD(OnM)},
             {Do::Hide, FIELD(next)},
             {Do::Hide, FIELD(DoughShape)},
             {Do::Show, FIELD(MeetMixer)}},
            // On to the flow's own second scene; the step reached stays 5 across the load.
            {{Do::Load, {}, scene::Stove2}},
            {{Do::Ready}, {Do::Hide, FIELD(SaladMixer)}, {Do::Show, FIELD(MakerSause)}},
            {{Do::Ready}, {Do::Hide, FIELD(MakerSause)}, {Do::Show, FIELD(TacoPreparation)}},
            {{Do::Ready},
             {Do::Show, FIELD(canlay)},
             {Do::Hide, FIELD(TacoPreparation)},
             {Do::Show, FIELD(TabToEat)}},
            {{Do::Finish}},
        },
    .burners = {{.off = FIELD(OnM),
                 .fire = FIELD(Fire),
                 .on = FIELD(IsOn),
                 .smoke = FIELD(Smoke),
                 .warm = {{Do::EnableDrag, FIELD(oilM)}, {Do::EnableCollider, FIELD(oilM)}}}},
};
#undef FIELD
}  // namespace

const KitchenFlowTable<MainScript>& MainScript::flowTable() {
    return kStove;
}
