// How the window tells the player things: one small interface, so tests can read the messages.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace plumbrix {

enum class MessageKind { Error, Information };

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // A modal message dialog centred over `anchor` and held above other windows; OK button only.
    virtual void show_message_centered(const QString& text, MessageKind kind, QWidget* anchor) = 0;
    // A plain modal message box (results of saving and repairing, consistency messages).
    virtual void show_message(const QString& text) = 0;
    // A question before something is destroyed, centred over `anchor` like
    // show_message_centered: a button named `confirm` and Cancel, Cancel the default (Enter and
    // Esc answer it). True only when `confirm` was chosen.
    virtual bool confirm(const QString& text, const QString& confirm, QWidget* anchor) = 0;
};

// The real dialogs.
class DialogMessageSink : public MessageSink {
  public:
    void show_message_centered(const QString& text, MessageKind kind, QWidget* anchor) override;
    void show_message(const QString& text) override;
    bool confirm(const QString& text, const QString& confirm, QWidget* anchor) override;
};

// Keeps the messages instead of showing them (tests, headless runs).
class RecordingMessageSink : public MessageSink {
  public:
    void show_message_centered(const QString& text, MessageKind kind, QWidget*) override {
        if (on_message)
            on_message(text);
        messages.push_back(text);
        kinds.push_back(kind);
    }
    void show_message(const QString& text) override {
        if (on_message)
            on_message(text);
        messages.push_back(text);
        kinds.push_back(MessageKind::Information);
    }
    bool confirm(const QString& text, const QString&, QWidget*) override {
        questions.push_back(text);
        return answer;
    }
    QStringList messages;
    QList<MessageKind> kinds;
    QStringList questions;                          // every question asked, in order
    bool answer = true;                             // how each question is answered
    std::function<void(const QString&)> on_message; // called as each message would show
};

} // namespace plumbrix
