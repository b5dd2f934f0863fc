// Fuzzes a learner's options reader on arbitrary bytes: no read outside the
// data, and a file it accepts is written back with the same options.
#include "app/learner_options.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Bytes bytes(data, data + size);
    const std::optional<LearnerOptions> read = ParseLearnerOptions(bytes);
    if (!read)
        return 0;
    if (read->userKeySet.size() >= LearnerOptionsLayout::UserKeySetSize)
        std::abort();
    const std::optional<LearnerOptions> again = ParseLearnerOptions(SerializeLearnerOptions(*read));
    if (!again || !(*again == *read))
        std::abort();
    return 0;
}
