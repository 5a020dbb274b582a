#pragma once
// The shape that the image, sprite, font and sound-effect pools share: every
// cell is made once, in pool order, and the free ones wait in a first-in,
// first-out queue. Taking hands out the front; giving back goes to the back.
// Nothing records which cells are taken, so a holder gives back only what it
// holds, once. The managers derive from this and add their resource's
// loading, releasing and log lines.
#include <cstddef>
#include <queue>
#include <vector>

template <typename Cell>
class ResourcePool {
public:
    explicit ResourcePool(unsigned count)
    {
        pool.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            Cell* cell = new Cell();
            pool.push_back(cell);
            freeQueue.push(cell);
        }
    }

    ~ResourcePool() { DeleteCells(); }

    ResourcePool(const ResourcePool&) = delete;
    ResourcePool& operator=(const ResourcePool&) = delete;

    std::size_t FreeCount() const { return freeQueue.size(); }

protected:
    // The cell the next taking would hand out, still queued; null when none.
    Cell* FrontFreeCell() const { return freeQueue.empty() ? nullptr : freeQueue.front(); }

    Cell* TakeFrontFreeCell()
    {
        Cell* cell = FrontFreeCell();
        if (cell)
            freeQueue.pop();
        return cell;
    }

    void QueueAtBack(Cell* cell) { freeQueue.push(cell); }

    void EmptyFreeQueue() { freeQueue = std::queue<Cell*>(); }

    // Empties the queue, then gives every cell, in pool order, to release
    // and queues it again: afterwards the pool stands as after construction.
    template <typename Release>
    void FreeEveryCell(Release release)
    {
        EmptyFreeQueue();
        for (Cell* cell : pool) {
            release(*cell);
            freeQueue.push(cell);
        }
    }

    void DeleteCells()
    {
        EmptyFreeQueue();
        for (Cell*& cell : pool) {
            delete cell;
            cell = nullptr;
        }
        pool.clear();
    }

    std::vector<Cell*> pool;
    std::queue<Cell*> freeQueue;
};
