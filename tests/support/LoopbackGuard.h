#pragma once

// Makes every connect or send to an address outside 127.0.0.0/8 (or ::1) fail the running
// test and the call itself, so no test can reach a real device or network.
void InstallLoopbackGuard();
