// make_demo_catalogue OUT.dtb: writes the demo catalogue "Moje sbírka" for screenshots and
// trying the program by hand, with the covers' pictures in the folder the program looks in.
#include <cstdio>
#include <filesystem>

#include "DemoCatalogue.h"
#include "catalogue/CoversFolder.h"
#include "core/PathText.h"
#include "core/SafeFile.h"
#include "document/CatalogueFile.h"

namespace fs = std::filesystem;

// Returns 2 for a wrong call, 1 when a step fails and 0 once the catalogue is saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.dtb\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    // Made absolute first, so that the covers folder derived from it does not depend on the
    // current directory.
    const fs::path file = fs::absolute(argv[1], ec);
    const auto path = fromPath(file);
    if (ec || !path) {
        std::fprintf(stderr, "%s: the path cannot be held as Windows-1250 text\n", argv[1]);
        return 1;
    }
    const fs::path covers = coversFolder(*path, {}, false);
    // A folder that already exists is no error. A failure stays in ec and is reported further
    // down, together with a failed picture.
    fs::create_directories(covers, ec);

    // Declared before doc, as is the clock, so both are destroyed after the document that was
    // given them.
    CharacterOrder order;
    if (!order.load(fs::path(LUMIDEX_DATA) / "znaky.dat")) {
        std::fprintf(stderr, "cannot read %s/znaky.dat\n", LUMIDEX_DATA);
        return 1;
    }
    const SystemClock clock;
    CatalogueDocument doc(clock, order);
    if (ec || !fillDemoCatalogue(doc, clock, covers)) {
        std::fprintf(stderr, "cannot write the cover pictures into %s\n", covers.c_str());
        return 1;
    }
    // Stamped before the save, since the writer below takes the document as it then stands.
    doc.list.saved.setDateTime(clock.now());
    if (!saveSafely(file, [&doc](FieldWriter& w) { return catalogue_file::write(doc, w); })) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
    }
    std::printf("%s: %d records, %d loans; covers in %s\n", file.c_str(), doc.list.count(), doc.loans.count(),
                covers.c_str());
    return 0;
}
