// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC
//
// program(ARCHIVE, NAME): the program NAME as the release file ARCHIVE
// holds it, read out with the system's tools, as { path, bytes }: path
// its place below the folder it installs into, bytes its contents.
//   .deb     usr/bin/NAME (dpkg-deb --fsys-tarfile, then tar)
//   .tar.gz  bin/NAME: the one member whose path ends so, under a top
//            folder or none (tar)
//   .zip     NAME.exe (unzip)
// Throws an Error whose message tells, in a few words, why it cannot.
'use strict'
const { spawnSync } = require('node:child_process')
const path = require('node:path')

// run(COMMAND, ARGS, INPUT): what COMMAND writes on standard output.
function run (command, args, input) {
	const r = spawnSync(command, args, { input, maxBuffer: 1 << 30 })
	if (r.error) throw new Error(`${command} cannot be run (${r.error.code || r.error.message})`)
	if (r.status !== 0) {
		const said = r.stderr.toString().trim().split('\n')[0] || `status ${r.status}`
		throw new Error(`${[command, ...args].join(' ')} fails: ${said}`)
	}
	return r.stdout
}

function program (archive, name) {
	const base = path.basename(archive)
	if (base.endsWith('.deb')) {
		const data = run('dpkg-deb', ['--fsys-tarfile', archive])
		return { path: `usr/bin/${name}`, bytes: run('tar', ['-xO', `./usr/bin/${name}`], data) }
	}
	if (base.endsWith('.tar.gz')) {
		const end = `bin/${name}`
		const found = run('tar', ['-tzf', archive]).toString().split('\n')
			.filter(m => m === end || m.endsWith(`/${end}`))
		if (found.length !== 1) {
			throw new Error(`holds ${found.length} members whose path ends in ${end}, not one`)
		}
		return { path: end, bytes: run('tar', ['-xzOf', archive, '--', found[0]]) }
	}
	if (base.endsWith('.zip')) {
		return { path: `${name}.exe`, bytes: run('unzip', ['-p', archive, `${name}.exe`]) }
	}
	throw new Error('is no .deb, .tar.gz or .zip, the release files that hold the program')
}

module.exports = { program }
