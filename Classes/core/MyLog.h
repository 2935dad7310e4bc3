#pragma once

// The client log: "log.txt" in the writable directory, one line per call
// ("<tag> <text> <value>"), echoed to the console. Callable from any thread; lines never
// interleave. A null tag or text logs as empty. Callers never pass account names, passwords
// or card data.
void MyLog(const char* tag, const char* text, int value);

// Removes the log file; a missing file is no error.
void deleteLogFile();
