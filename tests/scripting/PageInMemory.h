#pragma once
// A page held in memory that the wizards write into, for the tests of their output.

#include "scripting/WizardDocument.h"

#include <string>

// A page as InsertMarkup treats it: inserting replaces the selection and leaves the caret after
// the opening text, wrapping keeps the wrapped text selected.
class PageInMemory : public scripting::WizardDocument {
public:
    explicit PageInMemory(std::string text, int caret = -1, int length = 0)
        : m_text(std::move(text)), m_start(caret < 0 ? static_cast<int>(m_text.size()) : caret),
          m_length(length) {}

    std::string text() const override { return m_text; }
    int selStart() const override { return m_start; }
    int selLength() const override { return m_length; }
    void select(int start, int length) override {
        m_start = start;
        m_length = length;
    }
    void insert(std::string_view opening, std::string_view closing, scripting::PieceKind kind,
                bool newStep) override {
        steps += newStep ? 1 : 0;
        const std::size_t start = static_cast<std::size_t>(m_start);
        if (kind == scripting::PieceKind::Wrap) {
            m_text.insert(start + static_cast<std::size_t>(m_length), closing);
            m_text.insert(start, opening);
            m_start += static_cast<int>(opening.size());
            return;
        }
        m_text.replace(start, static_cast<std::size_t>(m_length),
                       std::string(opening) + std::string(closing));
        m_start += static_cast<int>(opening.size());
        m_length = 0;
    }
    void reportUnterminatedBody() override { ++unterminated; }

    int steps = 0;
    int unterminated = 0;

private:
    std::string m_text;
    int m_start;
    int m_length;
};
