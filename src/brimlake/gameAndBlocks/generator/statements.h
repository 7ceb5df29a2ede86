// Lays out Lua statements so that no length of script meets the interpreter's limits on one function: how far a jump
// reaches, and how many constants and locals there are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimlake {

class Statements {
public:
    // A statement must declare no local for later ones, and must not `break` or `return`: a long run of them is moved
    // into functions of its own.
    void add(std::string statement);

    // A loop or a condition. Those that do not pair up are written as they come, for the interpreter to refuse.
    void open(const std::string& head);
    void divide(const std::string& divider);
    void close(const std::string& tail);
    // Closes the innermost nest with `head` written in place of the one that opened it.
    void close(const std::string& tail, const std::string& head);
    // The head of the innermost nest; empty outside any.
    std::string_view innermostHead() const;
    // How many nests are open.
    std::size_t depth() const { return nests_.size() - 1; }

    // One statement a line.
    std::string finish();

private:
    struct Piece {
        std::string lua;
        // The length of what stays in the enclosing function. No instruction takes less than a character to write.
        std::size_t weight = 0;

        void append(const Piece& other);
    };

    struct Nest {
        std::string head;
        Piece done;  // the head, and any earlier branch
        std::vector<Piece> body;
    };

    static Piece line(std::string lua);
    static Piece asFunction(const Piece& piece);
    static Piece joined(std::vector<Piece> pieces);

    std::vector<Nest> nests_{1};
};

}  // namespace brimlake
