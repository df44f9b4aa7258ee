#!/usr/bin/env python3
"""A bad UDP link in user space, for a kernel without netem: listens on
--listen, forwards each client's datagrams to --target from a socket of its own
(one per client address) and the answers back, every datagram in either
direction held --delay-ms and dropped with probability --loss. Prints its
counts when it ends (after --seconds, or on SIGTERM)."""
import argparse
import heapq
import random
import select
import signal
import socket
import sys
import time


def address(text):
    host, port = text.rsplit(":", 1)
    return host, int(port)


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--listen", required=True, type=address)
    p.add_argument("--target", required=True, type=address)
    p.add_argument("--delay-ms", type=float, default=150)
    p.add_argument("--loss", type=float, default=0.05)
    p.add_argument("--seconds", type=float, default=600)
    p.add_argument("--seed", type=int, default=1)
    a = p.parse_args()
    rnd = random.Random(a.seed)
    front = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    front.bind(a.listen)
    backs, owners, queue = {}, {}, []
    counts = {"passed": 0, "dropped": 0}
    stop = [time.monotonic() + a.seconds]
    signal.signal(signal.SIGTERM, lambda *_: stop.__setitem__(0, 0))
    order = 0
    while time.monotonic() < stop[0]:
        now = time.monotonic()
        wait = min(0.05, max(0.0, queue[0][0] - now)) if queue else 0.05
        ready, _, _ = select.select([front] + list(backs.values()), [], [], wait)
        now = time.monotonic()
        for s in ready:
            data, sender = s.recvfrom(65535)
            if s is front:
                back = backs.get(sender)
                if back is None:
                    back = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    back.bind((a.target[0], 0))
                    backs[sender], owners[back.fileno()] = back, sender
                out, to = back, a.target
            else:
                out, to = front, owners[s.fileno()]
            if rnd.random() < a.loss:
                counts["dropped"] += 1
                continue
            heapq.heappush(queue, (now + a.delay_ms / 1000, order, out, data, to))
            order += 1
        while queue and queue[0][0] <= now:
            _, _, out, data, to = heapq.heappop(queue)
            out.sendto(data, to)
            counts["passed"] += 1
    print("lossy link: {passed} datagrams passed, {dropped} dropped".format(**counts), file=sys.stderr)


if __name__ == "__main__":
    main()
