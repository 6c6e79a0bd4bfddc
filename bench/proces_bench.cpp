// Times a whole command, start to exit, over several runs, and reports the
// median wall time and the largest peak resident memory.
// Usage: proces_bench RUNS [--stdin FILE] -- COMMAND [ARGS...]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS [--stdin FILE] -- COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    // A non-numeric count reads as 0, which the check below rejects.
    const int rulari = std::atoi(argv[1]);
    int i = 2;
    const char* intrare = nullptr;
    // With argc at least 4, argv[2] and argv[3] exist, so the file name after --stdin is always
    // there.
    if (std::strcmp(argv[i], "--stdin") == 0) {
        intrare = argv[i + 1];
        i += 2;
    }
    if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc || rulari < 1) {
        std::fprintf(stderr, "usage: %s RUNS [--stdin FILE] -- COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    // The command and its arguments are the rest of argv, which ends in the null pointer execvp
    // needs.
    char** comanda = argv + i + 1;

    std::vector<double> ms;
    long rss_maxim_kb = 0;
    for (int r = 0; r < rulari; ++r) {
        // The clock starts before fork, so each time includes creating the process.
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            // Only standard output is discarded; standard error still reaches the terminal.
            const int nul = open("/dev/null", O_WRONLY);
            dup2(nul, STDOUT_FILENO);
            if (intrare != nullptr) {
                const int in = open(intrare, O_RDONLY);
                if (in < 0) _exit(127);
                dup2(in, STDIN_FILENO);
            }
            execvp(comanda[0], comanda);
            // Exit status 127, here or on an unreadable input file, makes the parent stop with an
            // error.
            _exit(127);
        }
        int stare = 0;
        rusage folosit{};
        wait4(pid, &stare, 0, &folosit);
        const auto stop = std::chrono::steady_clock::now();
        if (!WIFEXITED(stare) || WEXITSTATUS(stare) != 0) {
            std::fprintf(stderr, "proces_bench: %s failed (status %d)\n", comanda[0], stare);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        // The largest ru_maxrss over all runs is kept.
        rss_maxim_kb = std::max(rss_maxim_kb, folosit.ru_maxrss);
    }
    std::sort(ms.begin(), ms.end());
    // The median is the element at size / 2: with 4 runs, the upper of the two middle times.
    std::printf("median_ms %.3f min_ms %.3f max_ms %.3f peak_rss_mb %.1f runs %d\n",
                ms[ms.size() / 2], ms.front(), ms.back(), rss_maxim_kb / 1024.0, rulari);
    return 0;
}
