#!/usr/bin/env python3
"""Runs every madobe benchmark of a built tree and prints one table.

    report.py BUILD_DIR [--json FILE] [--compare OLD.json] [--runs N] [--frame-runs N] [--skip-window]

Cold start (headless and in a window) is the whole process of `madobe --frames 1`, timed in
turns with a trivial SDL program on the same libraries (the floor). Peak memory is the largest
resident size of 600 headless frames. The frame scenarios drive the real Game scene. The idle
CPU is the game's share of one core over 20 s in a window on a sill where nothing moves. A
window needs an X display: without DISPLAY an Xvfb is started for the run.

Each figure stands beside its floor from the same run: the trivial SDL program's start (headless,
on two cores, in a window) and memory, and for the frames one full-screen opaque copy and one
blended copy on the software renderer. The frame scenarios run in one sequence and then each
alone in a fresh process, medians of --frame-runs runs. --compare adds the ratio of each figure
to the earlier run's.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def run_timed(cmd, env):
    """Wall time and peak resident KiB of one child process."""
    t0 = time.perf_counter()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - t0
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise RuntimeError('%s exited with %d' % (' '.join(cmd), p.returncode))
    return wall, usage.ru_maxrss


def start_display(env):
    if env.get('DISPLAY'):
        return None
    for n in range(90, 140):
        if not os.path.exists('/tmp/.X11-unix/X%d' % n) and not os.path.exists('/tmp/.X%d-lock' % n):
            xvfb = subprocess.Popen(['Xvfb', ':%d' % n, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists('/tmp/.X11-unix/X%d' % n):
                    break
                time.sleep(0.05)
            env['DISPLAY'] = ':%d' % n
            return xvfb
    raise RuntimeError('no free display number for Xvfb')


def fresh_save(build, root, name):
    d = os.path.join(root, name)
    os.makedirs(d, exist_ok=True)
    subprocess.run([os.path.join(build, 'bench_game_frames'), '--write-save', d], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return d


def cold_start(build, env, save, window, runs, cores=None):
    game = [os.path.join(build, 'madobe'), '--frames', '1', '--data-dir', save]
    floor = [os.path.join(build, 'bench_start_floor')]
    if cores:
        game = ['taskset', '-c', cores] + game
        floor = ['taskset', '-c', cores] + floor
    if window:
        # to the sill's first frame, the loading scene over: a script starts there, and quits
        quit = os.path.join(save, 'quit.txt')
        with open(quit, 'w') as f:
            f.write('quit\n')
        at = game.index('--frames')
        game[at:at + 2] = ['--script', quit]
        floor.append('--window')
    else:
        game.insert(game.index('--frames'), '--headless')
    run_timed(game, env)  # the files into the page cache
    run_timed(floor, env)
    g, f = [], []
    for _ in range(runs):
        g.append(run_timed(game, env)[0])
        f.append(run_timed(floor, env)[0])
    return {'min': min(g), 'median': statistics.median(g), 'floor_min': min(f), 'floor_median': statistics.median(f)}


def peak_memory(build, env, save):
    _, kib = run_timed([os.path.join(build, 'madobe'), '--headless', '--frames', '600', '--data-dir', save], env)
    _, floor = run_timed([os.path.join(build, 'bench_start_floor')], env)
    return {'mib': kib / 1024.0, 'floor_mib': floor / 1024.0}


SCENARIOS = ('idle', 'watering', 'sale', 'dialog', 'all', 'purchase')


def frame_rows(out):
    rows = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 3:
            continue
        fields = dict(p.split('=') for p in parts[2:])
        rows[parts[0]] = {k: float(v) for k, v in fields.items()}
    return rows


def median_rows(runs):
    """The median of every figure of every row over several runs of the same bench."""
    out = {}
    for name in runs[0]:
        have = [r[name] for r in runs if name in r]
        out[name] = {k: statistics.median(h[k] for h in have) for k in have[0]}
    return out


def frames(build, env, size, runs):
    """The scenarios in one sequence, then each alone in a fresh process; medians of `runs`."""
    exe = os.path.join(build, 'bench_game_frames')
    seq, alone = [], []
    for _ in range(runs):
        seq.append(frame_rows(subprocess.run([exe, '--size', size], env=env, check=True, capture_output=True,
                                             text=True).stdout))
        one = {}
        for name in SCENARIOS:
            r = frame_rows(subprocess.run([exe, '--size', size, '--scenario', name], env=env, check=True,
                                          capture_output=True, text=True).stdout)
            one.update({k + ' alone': v for k, v in r.items()})
        alone.append(one)
    res = median_rows(seq)
    res.update(median_rows(alone))
    return res


def copy_floor(build, env, size):
    """One full-screen opaque and one blended copy of the trivial SDL program, the floors of a frame."""
    out = subprocess.run([os.path.join(build, 'bench_start_floor'), '--copy', size], env=env, check=True,
                         capture_output=True, text=True).stdout
    return {k: float(v) for k, v in (p.split('=') for p in out.split())}


def cpu_ticks(pid):
    with open('/proc/%d/stat' % pid) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def idle_cpu(build, env, save, seconds):
    p = subprocess.Popen([os.path.join(build, 'madobe'), '--data-dir', save], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(4)  # the start and the first tweens are over
        t0, c0 = time.perf_counter(), cpu_ticks(p.pid)
        time.sleep(seconds)
        t1, c1 = time.perf_counter(), cpu_ticks(p.pid)
    finally:
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
    return {'percent': 100.0 * (c1 - c0) / os.sysconf('SC_CLK_TCK') / (t1 - t0)}


def google_benches(build, env):
    rows = {}
    for name in ('bench_store_flush', 'bench_tweens', 'bench_render_frame', 'bench_cacti_catchup', 'bench_destroys'):
        exe = os.path.join(build, name)
        if not os.path.exists(exe):
            continue
        out = subprocess.run([exe, '--benchmark_format=json'], env=env, check=True, capture_output=True,
                             text=True).stdout
        for b in json.loads(out)['benchmarks']:
            rows[b['name']] = {'time': b['real_time'], 'unit': b['time_unit']}
    return rows


def collect(args):
    env = dict(os.environ)
    env.setdefault('SDL_AUDIODRIVER', 'dummy')
    root = tempfile.mkdtemp(prefix='madobe-bench-')
    xvfb = None
    res = {}
    try:
        print('cold start, headless ...', file=sys.stderr)
        res['start_headless'] = cold_start(args.build, env, fresh_save(args.build, root, 'h'), False, args.runs)
        print('cold start, headless on 2 cores ...', file=sys.stderr)
        res['start_headless_2cores'] = cold_start(args.build, env, fresh_save(args.build, root, 'h2'), False,
                                                  args.runs, cores='0,1')
        print('peak memory ...', file=sys.stderr)
        res['memory'] = peak_memory(args.build, env, fresh_save(args.build, root, 'm'))
        for size in ('540x960', '1080x1920'):
            print('frames at %s ...' % size, file=sys.stderr)
            res['frames_' + size] = frames(args.build, env, size, args.frame_runs)
            res['copy_' + size] = copy_floor(args.build, env, size)
        if not args.skip_window:
            xvfb = start_display(env)
            print('cold start in a window (DISPLAY %s) ...' % env['DISPLAY'], file=sys.stderr)
            res['start_window'] = cold_start(args.build, env, fresh_save(args.build, root, 'w'), True, args.runs)
            print('idle CPU in a window, %d s ...' % args.idle_seconds, file=sys.stderr)
            res['idle_cpu'] = idle_cpu(args.build, env, fresh_save(args.build, root, 'i'), args.idle_seconds)
        print('store, tween, render and catch-up benches ...', file=sys.stderr)
        res['google'] = google_benches(args.build, env)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)
    return res


def rows_of(res):
    """(measure, figure, floor, target, numbers) for the table; the numbers are compared by --compare."""
    out = []

    def start_row(name, s, target):
        ratio = s['median'] / s['floor_median'] if s['floor_median'] > 0 else 0
        out.append(('cold start, %s (min / median)' % name, '%.3f / %.3f s' % (s['min'], s['median']),
                    '%.3f / %.3f s (median %.2fx)' % (s['floor_min'], s['floor_median'], ratio), target,
                    (s['min'], s['median'])))

    s = res.get('start_headless')
    if s:
        start_row('headless', s, '<= 0.15 s')
    s = res.get('start_headless_2cores')
    if s:
        start_row('headless on 2 cores', s, '<= 0.15 s')
    s = res.get('start_window')
    if s:
        start_row('window, to the sill', s, '<= 1.3x floor')
    m = res.get('memory')
    if m:
        out.append(('peak memory, 600 headless frames', '%.1f MiB' % m['mib'], '%.1f MiB' % m['floor_mib'],
                    '<= 50 MiB', (m['mib'],)))
    for size, budget in (('540x960', (4, 3)), ('1080x1920', (12, 10))):
        fr = res.get('frames_' + size, {})
        copy = res.get('copy_' + size)
        floor = 'copy %.2f / blend %.2f ms' % (copy['opaque'], copy['blended']) if copy else ''
        for name, r in fr.items():
            target = '<= %d / %d ms max / p99' % budget if name in ('all', 'all alone') else ''
            out.append(('frames %s at %s (mean / p99 / max)' % (name, size),
                        '%.2f / %.2f / %.2f ms' % (r['mean'], r['p99'], r['max']), floor, target,
                        (r['mean'], r['p99'], r['max'])))
            if name.startswith('purchase') and r.get('destroy', -1) >= 0:
                out.append(('  the frame destroying the purchase\'s coins (%s) at %s' % (name, size),
                            '%.2f ms' % r['destroy'], '', '<= 4 ms', (r['destroy'],)))
    c = res.get('idle_cpu')
    if c:
        out.append(('idle CPU in a window, 20 s', '%.1f %% of a core' % c['percent'], '', '<= 2 %', (c['percent'],)))
    for name, g in res.get('google', {}).items():
        out.append((name, '%.3f %s' % (g['time'], g['unit']), '', '', (g['time'],)))
    return out


def print_table(res, old=None):
    new_rows = rows_of(res)
    if old is None:
        print('| measure | figure | floor, same run | target |')
        print('|---|---|---|---|')
        for m, v, f, t, _ in new_rows:
            print('| %s | %s | %s | %s |' % (m, v, f, t))
        return
    before = {m: (v, n) for m, v, _, _, n in rows_of(old)}
    print('| measure | before | after | after / before | floor, same run | target |')
    print('|---|---|---|---|---|---|')
    for m, v, f, t, n in new_rows:
        was, old_n = before.get(m, ('-', ()))
        ratio = ' / '.join('%.2f' % (a / b) if b else '-' for a, b in zip(n, old_n)) or '-'
        print('| %s | %s | %s | %s | %s | %s |' % (m, was, v, ratio, f, t))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('build')
    ap.add_argument('--json', help='also write the figures to this file')
    ap.add_argument('--compare', help='figures of an earlier run, shown beside')
    ap.add_argument('--table-only', action='store_true', help='print the table of --json FILE and stop')
    ap.add_argument('--runs', type=int, default=7)
    ap.add_argument('--frame-runs', type=int, default=3, help='runs of the frame bench; the median is shown')
    ap.add_argument('--idle-seconds', type=int, default=20)
    ap.add_argument('--skip-window', action='store_true')
    args = ap.parse_args()
    if args.table_only:
        with open(args.json) as f:
            res = json.load(f)
    else:
        res = collect(args)
        if args.json:
            with open(args.json, 'w') as f:
                json.dump(res, f, indent=1)
    old = None
    if args.compare:
        with open(args.compare) as f:
            old = json.load(f)
    print_table(res, old)


if __name__ == '__main__':
    main()
