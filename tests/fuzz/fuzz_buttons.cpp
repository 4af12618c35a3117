// The quick-send button file as found on disk: any bytes load into 24 slots, and the set
// saved and loaded again is the same set.
#include "fuzzsupport.h"
#include "messenger/settings/buttonset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ButtonSet probe(FuzzSupport::folder());
    FuzzSupport::putFile(QFileInfo(probe.path()).fileName(), FuzzSupport::bytes(data, size));
    ButtonSet buttons(FuzzSupport::folder());
    buttons.loadButtons();
    FUZZ_CHECK(buttons.saveButtons());
    ButtonSet again(FuzzSupport::folder());
    FUZZ_CHECK(again.loadButtons().ok());
    for (int i = 1; i <= ButtonSet::SlotCount; ++i)
        FUZZ_CHECK(again.slot(i) == buttons.slot(i));
    return 0;
}
