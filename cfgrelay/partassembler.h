#pragma once
// Gathers the two datagrams of a transfer in the order they come: each fills its part list,
// and once part 1 ends with the button end marker and part 2 with the group end marker the
// assembled list is part 1 followed by part 2. The part lists live until receive mode starts
// again, so the second datagram may come first.
#include <QString>
#include <QStringList>

class PartAssembler final
{
public:
    // One datagram's text; one without a TAB is ignored.
    void receive(const QString &datagram);
    // Receive mode starts: part lists and assembled list emptied.
    void restart();
    void clearAssembled() { assembled_.clear(); }

    const QStringList &part1() const { return part1_; }
    const QStringList &part2() const { return part2_; }
    const QStringList &assembled() const { return assembled_; }
    // The assembled list ends with the group end marker.
    bool complete() const;

private:
    QStringList part1_;
    QStringList part2_;
    QStringList assembled_;
};
