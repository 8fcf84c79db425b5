#pragma once

// What the processor's next acknowledgement continues: each multi-step device operation sets
// its first state before it sends its first command.
enum class AckState {
    AckIdle,
    AckRecall,
    AckStoreName,
    AckStorePreset,
    AckFactoryReset,
    AckUploadPreset,
    AckDownloadStart,
    AckDownloadPresets,
    AckReread,
    AckUnlockPrompt,
};
