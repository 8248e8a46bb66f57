#pragma once

#include <functional>
#include <map>
#include <memory>

namespace sarnel {

// Callbacks to call all at once, each kept as long as the handle it was
// added with: dropping the handle (with the object that holds it) removes
// the callback, and a handle that outlives the list does nothing.
class CallbackList {
    using Callbacks = std::map<int, std::function<void()>>;

public:
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept { *this = std::move(other); }
        Handle& operator=(Handle&& other) noexcept {
            if (this != &other) {
                release();
                m_callbacks = std::move(other.m_callbacks);
                m_id = other.m_id;
            }
            return *this;
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { release(); }

    private:
        friend class CallbackList;
        Handle(std::weak_ptr<Callbacks> callbacks, int id) : m_callbacks(std::move(callbacks)), m_id(id) {}
        void release() {
            if (const std::shared_ptr<Callbacks> callbacks = m_callbacks.lock()) callbacks->erase(m_id);
            m_callbacks.reset();
        }

        std::weak_ptr<Callbacks> m_callbacks;
        int m_id = 0;
    };

    [[nodiscard]] Handle add(std::function<void()> callback) {
        m_callbacks->emplace(m_nextId, std::move(callback));
        return Handle(m_callbacks, m_nextId++);
    }
    // Calls every callback; one may add or remove others meanwhile.
    void callAll() const {
        const Callbacks callbacks = *m_callbacks;
        for (const auto& [id, callback] : callbacks) {
            if (m_callbacks->contains(id)) callback();
        }
    }
    std::size_t size() const { return m_callbacks->size(); }

private:
    std::shared_ptr<Callbacks> m_callbacks = std::make_shared<Callbacks>();
    int m_nextId = 0;
};

}  // namespace sarnel
