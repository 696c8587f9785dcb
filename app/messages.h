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
};

// The real dialogs.
class DialogMessageSink : public MessageSink {
  public:
    void show_message_centered(const QString& text, MessageKind kind, QWidget* anchor) override;
    void show_message(const QString& text) override;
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
    QStringList messages;
    QList<MessageKind> kinds;
    std::function<void(const QString&)> on_message; // called as each message would show
};

} // namespace plumbrix
