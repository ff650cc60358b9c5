#!/usr/bin/env python3
"""Peak memory and stall of the headless editor while it takes one large request body.

Each run serves a fresh copy of Projects/Demo with build/<preset>/bin/headless-editor, measures
its resident memory when idle, then POSTs one large body to /trelvik/clipboard/set while another
connection asks GET /trelvik/status every 50 ms. After the answer it reads the process's peak
resident memory (VmHWM in /proc/<pid>/status) and prints, per run and as medians:

  peak/body   (peak resident memory - idle resident memory) / body bytes
  answer      seconds from the first body byte to the answer
  stall       the longest GET /trelvik/status during the upload and the handler, beside the
              median GET /trelvik/status of the same run when idle (the yardstick)

The body is a JSON object {"text": "<node text>"} (--shape json, as the desktop app sends it) or
the node text itself (--shape text); the node text is a repeated line of pasted Blueprint nodes.

  Benchmarks/Http/large_body_memory.py [--build build/release] [--mb 500] [--runs 3] [--shape json]
"""

import argparse
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LINE = ('Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name="K2Node_CallFunction_0" '
        'ExportPath="/Script/BlueprintGraph.K2Node_CallFunction\'/Game/BP.BP:EventGraph.K2Node_CallFunction_0\'"\n')


def json_escaped(text):
    return text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n')


def status_of(pid, key):
    with open(f'/proc/{pid}/status') as handle:
        for line in handle:
            if line.startswith(key + ':'):
                return int(line.split()[1]) * 1024
    return 0


def read_status(conn):
    """Reads the answer until the server closes the connection; returns its status (0: none)."""
    data = b''
    while True:
        chunk = conn.recv(65536)
        if not chunk:
            break
        data += chunk
    return int(data.split(b' ', 2)[1]) if data.startswith(b'HTTP/1.1 ') else 0


def http_get(port, path, timeout=120.0):
    """One GET on a fresh connection; returns (status, seconds)."""
    start = time.monotonic()
    with socket.create_connection(('127.0.0.1', port), timeout=timeout) as conn:
        conn.sendall(f'GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n'.encode())
        status = read_status(conn)
    return status, time.monotonic() - start


def post_large(port, prefix, repeat, suffix):
    """POSTs prefix + LINE * repeat + suffix, streamed; returns (status, seconds, body bytes)."""
    line = (json_escaped(LINE) if prefix else LINE).encode()
    length = len(prefix) + len(line) * repeat + len(suffix)
    block = line * max(1, (1 << 20) // len(line))
    per_block = len(block) // len(line)
    start = time.monotonic()
    with socket.create_connection(('127.0.0.1', port), timeout=600) as conn:
        head = (f'POST /trelvik/clipboard/set HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n'
                f'Content-Length: {length}\r\nConnection: close\r\n\r\n').encode()
        conn.sendall(head + prefix)
        left = repeat
        while left >= per_block:
            conn.sendall(block)
            left -= per_block
        conn.sendall(line * left + suffix)
        status = read_status(conn)
    return status, time.monotonic() - start, length


def one_run(args, workdir):
    project = os.path.join(workdir, 'Demo')
    shutil.copytree(os.path.join(ROOT, 'Projects', 'Demo'), project, symlinks=False)
    ready = os.path.join(workdir, 'ready')
    editor = subprocess.Popen(
        [os.path.join(args.build, 'bin', 'headless-editor'), '--project', project, '--remap-port', '30010=0',
         '--ready-file', ready, '--max-body-mb', str(args.mb * 2 + 64)],
        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 120
        while not os.path.exists(ready):
            if editor.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError('headless-editor did not become ready')
            time.sleep(0.05)
        with open(ready) as handle:
            port = int(handle.read().strip().rsplit(':', 1)[1])

        idle = [http_get(port, '/trelvik/status')[1] for _ in range(20)]
        idle_rss = status_of(editor.pid, 'VmRSS')

        done = threading.Event()
        stalls = []

        def poll():
            while not done.is_set():
                stalls.append(http_get(port, '/trelvik/status')[1])
                time.sleep(0.05)

        poller = threading.Thread(target=poll)
        poller.start()
        repeat = args.mb * 1000 * 1000 // len(json_escaped(LINE) if args.shape == 'json' else LINE)
        if args.shape == 'json':
            status, seconds, length = post_large(port, b'{"text": "', repeat, b'"}')
        else:
            status, seconds, length = post_large(port, b'', repeat, b'')
        done.set()
        poller.join()
        peak = status_of(editor.pid, 'VmHWM')
        if status != 200:
            raise RuntimeError(f'clipboard set answered {status}')
        return {
            'body': length,
            'peak_ratio': (peak - idle_rss) / length,
            'peak_mb': peak / 1e6,
            'idle_mb': idle_rss / 1e6,
            'answer': seconds,
            'stall': max(stalls) if stalls else 0.0,
            'idle_status': statistics.median(idle),
        }
    finally:
        editor.send_signal(signal.SIGINT)
        try:
            editor.wait(timeout=60)
        except subprocess.TimeoutExpired:
            editor.kill()
            editor.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', default=os.path.join(ROOT, 'build', 'release'))
    parser.add_argument('--mb', type=int, default=500, help='body size in MB (10^6 bytes)')
    parser.add_argument('--runs', type=int, default=3)
    parser.add_argument('--shape', choices=['json', 'text'], default='json')
    args = parser.parse_args()

    results = []
    for run in range(args.runs):
        with tempfile.TemporaryDirectory(prefix='large-body-') as workdir:
            result = one_run(args, workdir)
        results.append(result)
        print(f"run {run + 1}: body {result['body'] / 1e6:.0f} MB  idle {result['idle_mb']:.0f} MB  "
              f"peak {result['peak_mb']:.0f} MB  peak/body {result['peak_ratio']:.2f}  answer {result['answer']:.2f} s  "
              f"longest status {result['stall'] * 1000:.0f} ms (idle {result['idle_status'] * 1000:.1f} ms)", flush=True)

    def median(key):
        return statistics.median(result[key] for result in results)

    print(f"median of {args.runs} ({args.shape} body of {args.mb} MB): peak/body {median('peak_ratio'):.2f}  "
          f"answer {median('answer'):.2f} s  longest status {median('stall') * 1000:.0f} ms "
          f"(idle status {median('idle_status') * 1000:.1f} ms, ratio {median('stall') / median('idle_status'):.0f}x)")


if __name__ == '__main__':
    sys.exit(main())
