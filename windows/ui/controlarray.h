#pragma once
// A control array: controls of one kind under one name, addressed by index
// (Text1(1) .. Text1(16)). Elements are created with load(); a missing index is an error.

#include <QString>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

class ControlArrayError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    // Creates element index; the control is named "Name(index)". Loaded into a window already
    // on the screen, it gets its widget at once.
    template <class Parent, class... Args>
    T& load(int index, Parent& parent, Args&&... args)
    {
        auto c = std::make_unique<T>(parent, QStringLiteral("%1(%2)").arg(m_name).arg(index),
                                     std::forward<Args>(args)...);
        T& ref = *c;
        m_items[index] = std::move(c);
        ref.realizeWithForm();
        return ref;
    }
    void unload(int index)
    {
        if (const auto it = m_items.find(index); it != m_items.end()) it->second->aboutToUnload();
        m_items.erase(index);
    }

    T& operator[](int index) const { return at(index); }
    T& operator()(int index) const { return at(index); }
    T& at(int index) const
    {
        auto it = m_items.find(index);
        if (it == m_items.end())
            throw ControlArrayError("Control array element " + std::to_string(index) + " of " +
                                    m_name.toStdString() + " doesn't exist");
        return *it->second;
    }
    bool exists(int index) const { return m_items.count(index) != 0; }
    int lbound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int ubound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    int count() const { return static_cast<int>(m_items.size()); }
    const QString& name() const { return m_name; }

    // Iterates the elements in index order: for (auto& [index, control] : array).
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    QString m_name;
    std::map<int, std::unique_ptr<T>> m_items;
};

}  // namespace ui
