#pragma once

// The client log: "log.txt" in the writable directory, one line per call
// ("<tag> <text> <value>"), echoed to the console. Callable from any thread; lines never
// interleave. A null tag or text logs as empty. Callers never pass account names, passwords
// or card data. Lines are buffered: they reach the file within 100 ms, when 16 KiB are
// waiting, on flushLog(), at exit and, once installLogCrashHandlers() ran, when the process
// dies of a crash signal.
void MyLog(const char* tag, const char* text, int value);

// Hands every buffered line to the file now (the application going to the background).
void flushLog();

// Writes the buffered lines from SIGSEGV, SIGABRT, SIGBUS, SIGFPE and SIGILL, then hands the
// signal to the handler that was there before. Only for a process that owns its signals (the
// desktop driver): inside a Java VM the VM's own handlers take these signals in normal running.
void installLogCrashHandlers();

// Removes the log file; a missing file is no error.
void deleteLogFile();
