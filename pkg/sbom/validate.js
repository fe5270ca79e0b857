#!/usr/bin/env node
// SPDX-FileCopyrightText: the handix developers
// SPDX-License-Identifier: ISC
//
// node pkg/sbom/validate.js [--files DIR] BOM
// Checks BOM, a CycloneDX 1.6 JSON document: against the CycloneDX 1.6
// JSON schema, with @cyclonedx/cyclonedx-library's validator (which the
// test dist:validator installs where NODE_PATH names); then that no two
// of its elements share a bom-ref and that each reference (a ref, each item of a dependsOn or a
// provides) names one of them. With --files DIR: also that its components
// of type file name each file of DIR but BOM itself, SHA256SUMS and
// SHA256SUMS.asc, each with the file's SHA-256, and no other file; that
// the program names its git commit and, as its source distribution, a
// file of DIR with its SHA-256; and that each other file has its
// dependencies (the Debian packages linked into it) and a workflow of the
// formulation that builds it from that source with the Debian packages of
// its tools, each package with its version.
// Silent and exit status 0 when all holds; else one line on standard
// output telling the first fault, and exit status 1 (2 for a wrong call).
'use strict'
const fs = require('node:fs')
const path = require('node:path')
const crypto = require('node:crypto')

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
		fail(`no validator where NODE_PATH names: the test dist:validator installs it with npm ci (${e.code || e.message})`)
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

	if (dir === null) return
	const named = new Map()
	for (const c of bom.components || []) {
		if (c.type !== 'file') continue
		const h = (c.hashes || []).find(h => h.alg === 'SHA-256')
		named.set(c.name, h ? h.content : null)
	}
	const skip = new Set([path.basename(file), 'SHA256SUMS', 'SHA256SUMS.asc'])
	const here = fs.readdirSync(dir).filter(f => !skip.has(f)).sort()
	for (const f of here) {
		const p = path.join(dir, f)
		if (!fs.statSync(p).isFile()) fail(`${p} is not a file, and a release holds files only`)
		if (!named.has(f)) fail(`names no component of type file ${f}, which ${dir} holds`)
		const sum = crypto.createHash('sha256').update(fs.readFileSync(p)).digest('hex')
		if (named.get(f) !== sum) {
			fail(`gives ${f} the SHA-256 ${named.get(f)}, but the file's is ${sum}`)
		}
	}
	for (const f of [...named.keys()].sort()) {
		if (!here.includes(f)) fail(`names the file ${f}, which ${dir} lacks`)
	}

	const program = bom.metadata.component
	const commits = (program.pedigree || {}).commits || []
	if (!commits.some(c => /^[0-9a-f]{40}$/.test(c.uid || ''))) {
		fail('names no git commit of the program (metadata.component.pedigree.commits)')
	}
	const source = (program.externalReferences || []).find(x => x.type === 'source-distribution')
	if (!source || !named.has(source.url)) {
		fail('names no file of the release as the program\'s source distribution')
	}
	const sourceSum = ((source.hashes || []).find(h => h.alg === 'SHA-256') || {}).content
	if (sourceSum !== named.get(source.url)) {
		fail(`gives the source distribution ${source.url} the SHA-256 ${sourceSum}, not its file's`)
	}
	const byRef = new Map()
	const formula = (bom.formulation || [])[0] || {}
	for (const c of [...(bom.components || []), ...(formula.components || [])]) byRef.set(c['bom-ref'], c)
	const debian = r => {
		const c = byRef.get(r)
		return c !== undefined && /^pkg:deb\/debian\/[^@]+@./.test(c.purl || '') && c.version
	}
	for (const f of here) {
		if (f === source.url) continue
		const d = (bom.dependencies || []).find(d => d.ref === `file:${f}`)
		if (!d || !(d.dependsOn || []).length) fail(`lists no package linked into ${f} (dependencies)`)
		for (const r of d.dependsOn) {
			if (!debian(r)) fail(`says ${f} depends on ${r}, which is no Debian package with its version`)
		}
		const w = (formula.workflows || []).find(w =>
			(w.outputs || []).some(o => (o.resource || {}).ref === `file:${f}`))
		if (!w) fail(`has no workflow of its formulation that builds ${f}`)
		if (!(w.inputs || []).some(i => (i.resource || {}).ref === `file:${source.url}`)) {
			fail(`builds ${f} from no input that is the source ${source.url}`)
		}
		const tools = w.resourceReferences || []
		if (!tools.length) fail(`names no tool that builds ${f}`)
		for (const t of tools) {
			if (!debian(t.ref)) fail(`builds ${f} with ${t.ref}, which is no Debian package with its version`)
		}
	}
}

main().catch(e => {
	console.log(`validator failed: ${e.stack || e}`.replace(/\n\s*/g, ' | '))
	process.exit(1)
})
