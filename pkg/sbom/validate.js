#!/usr/bin/env node
// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC
//
// node pkg/sbom/validate.js [--files DIR] BOM
// Checks BOM, a CycloneDX 1.6 JSON document: against the CycloneDX 1.6
// JSON schema, with @cyclonedx/cyclonedx-library's validator (which npm
// ci installs from this folder's lock file where NODE_PATH names); then
// that no two of its elements share a bom-ref, that each reference (a
// ref, each item of a dependsOn or a provides) names one of them, and
// that each component of type library has a licence that is an SPDX id
// or expression. With --files DIR, the release folder: also that the
// program names its git commit and, as its source distribution, a file
// component; and that each other file component has its dependencies
// (the Debian packages linked into it), a workflow of the formulation
// that builds it from that source with the Debian packages of its tools,
// each package with its version, and a component of the program it
// holds, with the SHA-256 of the program that DIR's file holds
// (program.js reads it out, as make.js does). That the file components
// name the files of DIR, each with its SHA-256, is tests/checks/sbom.sh's
// to prove, with comm and sha256sum.
// Silent and exit status 0 when all holds; else one line on standard
// output telling the first fault, and exit status 1 (2 for a wrong call).
'use strict'
const fs = require('node:fs')
const path = require('node:path')
const crypto = require('node:crypto')
const { program } = require('./program.js')

const args = process.argv.slice(2)
let dir = null
if (args[0] === '--files' && args.length === 3) {
	dir = args[1]
	args.splice(0, 2)
}
if (args.length !== 1 || args[0].startsWith('--')) {
	console.log('usage: node validate.js [--files DIR] BOM')
	process.exit(2)
}
const file = args[0]

function fail (why) {
	console.log(why)
	process.exit(1)
}

// walk(VALUE, VISIT): VISIT(key, value) for each member of each object.
function walk (value, visit) {
	if (Array.isArray(value)) {
		for (const v of value) walk(v, visit)
	} else if (value !== null && typeof value === 'object') {
		for (const [k, v] of Object.entries(value)) {
			visit(k, v)
			walk(v, visit)
		}
	}
}

async function main () {
	let CDX
	try {
		CDX = require('@cyclonedx/cyclonedx-library')
	} catch (e) {
		fail(`no validator where NODE_PATH names: npm ci installs it from pkg/sbom (${e.code || e.message})`)
	}
	let text
	try {
		text = fs.readFileSync(file, 'utf8')
	} catch (e) {
		fail(`cannot be read (${e.code || e.message})`)
	}
	let bom
	try {
		bom = JSON.parse(text)
	} catch (e) {
		fail(`not JSON: ${e.message}`)
	}

	const validator = new CDX.Validation.JsonValidator('1.6')
	const errors = await validator.validate(text)
	if (errors !== null) {
		const said = errors.map(e => `${e.instancePath || '/'} ${e.message}` +
			(e.params && e.params.allowedValues ? ` (${e.params.allowedValues.join(', ')})` : '') +
			(e.params && e.params.additionalProperty ? ` (${e.params.additionalProperty})` : ''))
		fail(`not valid CycloneDX 1.6: ${[...new Set(said)].join('; ')}`)
	}

	const refs = new Set()
	walk(bom, (k, v) => {
		if (k !== 'bom-ref') return
		if (refs.has(v)) fail(`two elements have the bom-ref ${v}`)
		refs.add(v)
	})
	walk(bom, (k, v) => {
		const named = k === 'ref' ? [v] : (k === 'dependsOn' || k === 'provides') ? v : []
		for (const r of named) {
			if (typeof r === 'string' && !r.startsWith('urn:cdx:') && !refs.has(r)) {
				fail(`${k} names ${r}, which no element's bom-ref is`)
			}
		}
	})

	// The components, nested ones too.
	const all = []
	;(function add (cs) {
		for (const c of cs) {
			all.push(c)
			add(c.components || [])
		}
	})(bom.components || [])
	for (const c of all) {
		if (c.type !== 'library') continue
		const ls = c.licenses || []
		if (!ls.length) fail(`gives the library ${c['bom-ref']} no licence`)
		for (const l of ls) {
			const spdx = l.expression !== undefined
				? CDX.SPDX.isValidSpdxLicenseExpression(l.expression)
				: CDX.SPDX.isSupportedSpdxId((l.license || {}).id)
			if (!spdx) {
				fail(`gives the library ${c['bom-ref']} the licence ${JSON.stringify(l)}, which is no SPDX id or expression`)
			}
		}
	}

	if (dir === null) return
	const top = bom.metadata.component
	const commits = (top.pedigree || {}).commits || []
	if (!commits.some(c => /^[0-9a-f]{40}$/.test(c.uid || ''))) {
		fail('names no git commit of the program (metadata.component.pedigree.commits)')
	}
	const files = (bom.components || []).filter(c => c.type === 'file')
	const source = (top.externalReferences || []).find(x => x.type === 'source-distribution')
	if (!source || !files.some(c => c.name === source.url)) {
		fail('names no file component of the release as the program\'s source distribution')
	}
	const byRef = new Map()
	const formula = (bom.formulation || [])[0] || {}
	for (const c of [...all, ...(formula.components || [])]) byRef.set(c['bom-ref'], c)
	const debian = r => {
		const c = byRef.get(r)
		return c !== undefined && /^pkg:deb\/debian\/[^@]+@./.test(c.purl || '') && c.version
	}
	for (const c of files) {
		const f = c.name
		if (f === source.url) continue
		const d = (bom.dependencies || []).find(d => d.ref === c['bom-ref'])
		if (!d || !(d.dependsOn || []).length) fail(`lists no package linked into ${f} (dependencies)`)
		for (const r of d.dependsOn) {
			if (!debian(r)) fail(`says ${f} depends on ${r}, which is no Debian package with its version`)
		}
		const w = (formula.workflows || []).find(w =>
			(w.outputs || []).some(o => (o.resource || {}).ref === c['bom-ref']))
		if (!w) fail(`has no workflow of its formulation that builds ${f}`)
		if (!(w.inputs || []).some(i => (i.resource || {}).ref === `file:${source.url}`)) {
			fail(`builds ${f} from no input that is the source ${source.url}`)
		}
		const tools = w.resourceReferences || []
		if (!tools.length) fail(`names no tool that builds ${f}`)
		for (const t of tools) {
			if (!debian(t.ref)) fail(`builds ${f} with ${t.ref}, which is no Debian package with its version`)
		}

		let held
		try {
			held = program(path.join(dir, f), top.name)
		} catch (e) {
			fail(`cannot read the program out of ${path.join(dir, f)}: ${e.message}`)
		}
		const p = (c.components || []).find(p => p.type === 'file' && p.name === held.path)
		if (!p) fail(`names no component of the program ${held.path} that ${f} holds`)
		const sums = (p.hashes || []).filter(h => h.alg === 'SHA-256').map(h => h.content)
		const sum = crypto.createHash('sha256').update(held.bytes).digest('hex')
		if (!sums.length) fail(`gives the program ${held.path} of ${f} no SHA-256`)
		for (const s of sums) {
			if (s !== sum) fail(`gives the program ${held.path} of ${f} the SHA-256 ${s}, but the one it holds has ${sum}`)
		}
	}
}

main().catch(e => {
	console.log(`validator failed: ${e.stack || e}`.replace(/\n\s*/g, ' | '))
	process.exit(1)
})
