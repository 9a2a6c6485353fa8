// A second process for the guard's tests. "hold PATH": takes the lock, says "locked" and keeps
// the lock until its input closes. "die PATH": takes the lock and ends without letting it go,
// as a crashed instance would.

#include <QLockFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return 3;
    std::cout << "locked" << std::endl;
    if (std::strcmp(argv[1], "die") == 0)
        std::_Exit(0);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
